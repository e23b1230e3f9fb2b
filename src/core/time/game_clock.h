// The clock that daily limits and named countdowns follow: the tamper-resistant one, unless a setting switches it off.
#pragma once

#include <string_view>

#include "engine/platform/date_time.h"

namespace dusk::GameClock {

inline constexpr std::string_view kUseTrustedTimeKey = "keyUseCheatTime";

DateTime Now();

}  // namespace dusk::GameClock
