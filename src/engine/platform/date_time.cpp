/*
 * Converts between ticks, calendar fields, text and a packed 64-bit form. `std::chrono` does the
 * calendar work, counting from the first day of year 1, which is tick 0. Both parsers read through
 * one `Scanner`, whose -1 for a missing field is refused by the range checks, and both results
 * pass through a clamping `FromTicks`. The packed form converts between local time and UTC, for
 * which a `Clock` must be running.
 */
#include "engine/platform/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/platform/clock.h"

namespace dusk {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kLastDay = chrono::year(9999) / 12 / 31;
// Also the bound of a span, so that the sum of any two values fits 64 bits.
constexpr std::int64_t kMaxTicks = ((kLastDay - kFirstDay).count() + 1) * TimeSpan::kTicksPerDay - 1;
// Wide enough for every `DateTime`, since `kMaxTicks` is below 2^62.
constexpr std::int64_t kPackedTicksMask = (std::int64_t{1} << 62) - 1;

chrono::sys_days DayOf(std::int64_t ticks) { return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay); }

std::optional<std::int64_t> DateTicks(int year, int month, int day) {
  // Checked before `std::chrono` sees the numbers, because its small fields could turn an
  // oversized month or day into a valid one. `ok()` then catches days such as 30 February.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const chrono::year_month_day date = chrono::year(year) / month / day;
  if (!date.ok()) return std::nullopt;
  return (chrono::sys_days(date) - kFirstDay).count() * TimeSpan::kTicksPerDay;
}

std::optional<std::int64_t> TimeTicks(int hour, int minute, int second) {
  // A leap second, written as 60, is refused.
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  return ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

// Takes the fields of a date or a span off the front of a text. A field that is not there reads as -1.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }

  bool Skip(char separator) {
    if (!rest_.starts_with(separator)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // One digit is enough, so "2026-3-1" reads as a date. Digits beyond `kMaxDigits` stay in the
  // text, where the caller's next check for a separator or the end fails on them.
  int Number() {
    if (!AtDigit()) return -1;
    int number = 0;
    for (int count = 0; count < kMaxDigits && AtDigit(); ++count) number = number * 10 + TakeDigit();
    return number;
  }

  int NumberAfter(char separator) { return Skip(separator) ? Number() : -1; }

  // "hh:mm[:ss[.fffffff]]", which must end the text.
  std::optional<std::int64_t> TimeOfDay() {
    const int hour = Number();
    const int minute = NumberAfter(':');
    const int second = Skip(':') ? Number() : 0;
    auto ticks = TimeTicks(hour, minute, second);
    if (ticks && Skip('.')) {
      // The first digit is worth 1,000,000 ticks, so ".456" gives 4,560,000. After seven digits
      // `unit` is 0, and further ones are consumed without effect.
      for (auto unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10) *ticks += unit * TakeDigit();
    }
    return AtEnd() ? ticks : std::nullopt;
  }

 private:
  static constexpr int kMaxDigits = 7;  // Enough for the longest span's days, and too few to overflow as ticks.

  bool AtDigit() const { return !AtEnd() && rest_.front() >= '0' && rest_.front() <= '9'; }

  int TakeDigit() {
    const int digit = rest_.front() - '0';
    rest_.remove_prefix(1);
    return digit;
  }

  std::string_view rest_;
};

}  // namespace

TimeSpan TimeSpan::FromTicks(std::int64_t ticks) {
  TimeSpan span;
  // The bounds are symmetric, so every span can be negated.
  span.ticks_ = std::clamp(ticks, -kMaxTicks, kMaxTicks);
  return span;
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  if (std::isnan(milliseconds)) return {};
  // Clamped before rounding, since `llround` has no defined result for a value outside 64 bits. As
  // a double the bound is one tick too high, which `FromTicks` corrects.
  return FromTicks(std::llround(std::clamp<double>(milliseconds * kTicksPerMillisecond, -kMaxTicks, kMaxTicks)));
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  Scanner scanner(text);
  const int sign = scanner.Skip('-') ? -1 : 1;
  // A dot before the first colon ends the days, as in "1.02:03:04"; a later one starts the
  // fraction, as in "01:02:03.5". A missing character counts as the largest position, so text
  // without a dot has no days.
  const bool hasDays = text.find('.') < text.find(':');
  const int days = hasDays ? scanner.Number() : 0;
  if (days < 0 || (hasDays && !scanner.Skip('.'))) return std::nullopt;
  const auto time = scanner.TimeOfDay();
  if (!time) return std::nullopt;
  // "-1.02:00:00" gives -(864,000,000,000 + 72,000,000,000) ticks: the sign covers days and time
  // together.
  return FromTicks(sign * (days * kTicksPerDay + *time));
}

std::string TimeSpan::ToString() const {
  if (ticks_ < 0) return '-' + (-*this).ToString();
  std::string text = Days() > 0 ? fmt::format("{}.", Days()) : "";
  text += fmt::format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds());
  // Padded to seven digits, so 5 ticks read ".0000005" and `Parse` gets the same value back.
  if (const std::int64_t fraction = ticks_ % kTicksPerSecond) text += fmt::format(".{:07}", fraction);
  return text;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const auto date = DateTicks(year, month, day);
  const auto time = TimeTicks(hour, minute, second);
  if (!date || !time) throw std::out_of_range("no such date and time");
  ticks_ = *date + *time;
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
  DateTime time;
  // Arithmetic that leaves the calendar stops at its first or last tick: an hour before the start
  // of year 1 is still the start.
  time.ticks_ = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
  return time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner scanner(text);
  const int year = scanner.Number();
  // Read in a statement of its own, because the order in which arguments are evaluated is not
  // fixed and the scanner has to take the fields from left to right.
  const int month = scanner.NumberAfter('-');
  const auto date = DateTicks(year, month, scanner.NumberAfter('-'));
  if (!date) return std::nullopt;
  if (scanner.AtEnd()) return FromTicks(*date);
  if (!scanner.Skip('T') && !scanner.Skip(' ')) return std::nullopt;
  const auto time = scanner.TimeOfDay();
  if (!time) return std::nullopt;
  return FromTicks(*date + *time);
}

std::string DateTime::ToString() const {
  // Fractions of a second are dropped, so a time that has one does not come back unchanged from
  // its text.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

DateTime DateTime::FromBinary(std::int64_t packed) {
  const DateTime time = FromTicks(packed & kPackedTicksMask);
  // The top bit is the sign bit, so a packed local time is negative. The mask has removed it from
  // the ticks by now.
  return packed < 0 ? Clock::ToLocal(time) : time;
}

std::int64_t DateTime::ToBinary() const { return Clock::ToUtc(*this).Ticks() | INT64_MIN; }

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(ticks_)).year()); }
int DateTime::Month() const { return static_cast<unsigned>(chrono::year_month_day(DayOf(ticks_)).month()); }
int DateTime::Day() const { return static_cast<unsigned>(chrono::year_month_day(DayOf(ticks_)).day()); }
// The time of day falls away in the whole days: noon on 1 February is 31 days after the start of
// the year, which makes it day 32.
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
int DateTime::DayOfWeek() const { return chrono::weekday(DayOf(ticks_)).c_encoding(); }

}  // namespace dusk
