// Times in the settings store. Every timer reads through here, so that a text that is no time counts as missing.
#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/date_time.h"

namespace dusk::StoredTime {

// The packed form, as decimal text; "0" is no time.
std::optional<DateTime> ReadTimestamp(std::string_view key);
DateTime ReadTimestamp(std::string_view key, DateTime fallback);
void WriteTimestamp(std::string_view key, DateTime time);

// The readable form, to the second.
std::optional<DateTime> ReadDateTime(std::string_view key);
void WriteDateTime(std::string_view key, DateTime time);

std::optional<TimeSpan> ReadTimeSpan(std::string_view key);
void WriteTimeSpan(std::string_view key, TimeSpan span);

}  // namespace dusk::StoredTime
