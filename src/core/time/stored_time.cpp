/*
 * Converts times to and from text in the settings store, in a packed number form and a readable
 * form. The two are not interchangeable, so a key must be read in the form in which it was
 * written.
 */
#include "core/time/stored_time.h"

#include <string>

#include "core/util/parse.h"
#include "engine/store/prefs.h"

namespace dusk::StoredTime {
namespace {

// Covers the low 62 bits, which hold the ticks, and drops the two bits above them.
constexpr std::int64_t kPackedTicksMask = (std::int64_t{1} << 62) - 1;

}  // namespace

std::optional<DateTime> ReadTimestamp(std::string_view key) {
  const std::int64_t packed = Utils::GetLong(Prefs::GetString(key));
  const std::int64_t ticks = packed & kPackedTicksMask;
  // Ticks that come back changed from a DateTime lie outside its range. Zero has its own test
  // below, since this one could let it pass.
  const bool isOnCalendar = DateTime::FromTicks(ticks).Ticks() == ticks;
  if (packed == 0 || !isOnCalendar) return std::nullopt;
  return DateTime::FromBinary(packed);
}

DateTime ReadTimestamp(std::string_view key, DateTime fallback) { return ReadTimestamp(key).value_or(fallback); }

void WriteTimestamp(std::string_view key, DateTime time) { Prefs::SetString(key, std::to_string(time.ToBinary())); }

std::optional<DateTime> ReadDateTime(std::string_view key) { return DateTime::Parse(Prefs::GetString(key)); }

void WriteDateTime(std::string_view key, DateTime time) { Prefs::SetString(key, time.ToString()); }

std::optional<TimeSpan> ReadTimeSpan(std::string_view key) { return TimeSpan::Parse(Prefs::GetString(key)); }

void WriteTimeSpan(std::string_view key, TimeSpan span) { Prefs::SetString(key, span.ToString()); }

}  // namespace dusk::StoredTime
