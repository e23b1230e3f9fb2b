// Calendar times and spans in ticks of 100 ns. A `DateTime` is a wall-clock reading from year 1 to 9999 and carries no
// time zone. Arithmetic saturates, so no stored value can overflow it, and the text forms ignore the locale.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dusk {

class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  static TimeSpan FromTicks(std::int64_t ticks);
  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  // "[-][days.]hh:mm:ss[.fffffff]", such as "-01:02:03.4560000".
  static std::optional<TimeSpan> Parse(std::string_view text);
  std::string ToString() const;

  std::int64_t Ticks() const { return ticks_; }
  // The components, each with the sign of the span.
  int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }

  TimeSpan operator-() const { return FromTicks(-ticks_); }
  TimeSpan operator+(TimeSpan other) const { return FromTicks(ticks_ + other.ticks_); }
  TimeSpan operator-(TimeSpan other) const { return FromTicks(ticks_ - other.ticks_); }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

class DateTime {
 public:
  // 0001-01-01 00:00:00.
  constexpr DateTime() = default;
  // Throws std::out_of_range for a date that the calendar does not have.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromTicks(std::int64_t ticks);
  static DateTime UnixEpoch() { return {1970, 1, 1}; }

  // Written as "2026-03-10T12:00:00". Reading also takes a space for the "T", a fraction, or the date alone.
  static std::optional<DateTime> Parse(std::string_view text);
  std::string ToString() const;

  // The packed form of a local time: its UTC ticks with the top bit set, so that it survives a change of time zone.
  // A value without that bit is taken as it stands.
  static DateTime FromBinary(std::int64_t packed);
  std::int64_t ToBinary() const;

  std::int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;  // From 1.
  int DayOfWeek() const;  // Sunday is 0.
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.Ticks()); }
  DateTime operator-(TimeSpan span) const { return FromTicks(ticks_ - span.Ticks()); }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace dusk
