/*
 * Reads the machine's clocks and derives a trusted time as the moment of boot plus the time since
 * boot. The constructor takes that moment from `Prefs` if the boot ID still matches, and otherwise
 * works it out from the wall clock. The last trusted time seen is a lower bound in both cases.
 * `Save` stores all three values, at the start, at the end and whenever it is called between.
 */
#include "engine/platform/clock.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <fstream>

#include "engine/store/prefs.h"

namespace dusk {
namespace {

constexpr std::string_view kBootIdKey = "clock.bootId";
constexpr std::string_view kBootTimeKey = "clock.bootTime";
constexpr std::string_view kLastSeenKey = "clock.lastSeen";

TimeSpan ReadClock(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  // Nanoseconds become ticks of 100 ns: 2 s and 500 ns give 20,000,005.
  return TimeSpan::FromTicks(time.tv_sec * TimeSpan::kTicksPerSecond + time.tv_nsec / 100);
}

std::optional<DateTime> ReadTime(std::string_view key) {
  const std::string text = Prefs::GetString(key);
  std::int64_t ticks = 0;
  // Text that is no number, or one too large, leaves `ticks` at 0. That is the year 1, which the
  // check below refuses.
  std::from_chars(text.data(), text.data() + text.size(), ticks);
  const DateTime time = DateTime::FromTicks(ticks);
  // At the end of the calendar the clock would stand still for good.
  if (time < DateTime::UnixEpoch() || time.Year() == 9999) return std::nullopt;
  return time;
}

void WriteTime(std::string_view key, DateTime time) { Prefs::SetString(key, std::to_string(time.Ticks())); }

}  // namespace

DateTime SystemClock::UtcNow() const { return DateTime::UnixEpoch() + ReadClock(CLOCK_REALTIME); }

TimeSpan SystemClock::UtcOffset(DateTime utc) const {
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
  std::tm local{};
  return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(local.tm_gmtoff) : TimeSpan();
}

TimeSpan SystemClock::SinceBoot() const { return ReadClock(CLOCK_BOOTTIME); }

std::string SystemClock::BootId() const {
  std::string id;
  // Reading stops at white space, so the line end is left out. If the file cannot be opened, the
  // ID stays empty.
  std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
  return id;
}

VirtualClock::VirtualClock(DateTime localNow, TimeSpan utcOffset)
    : utcNow_(localNow - utcOffset), utcOffset_(utcOffset), bootId_(localNow.ToString()) {}

void VirtualClock::Advance(TimeSpan span) {
  utcNow_ = utcNow_ + span;
  sinceBoot_ = sinceBoot_ + span;
}

void VirtualClock::AdvanceFrame() {
  const auto startOf = [](std::int64_t frame) { return TimeSpan::FromTicks(frame * TimeSpan::kTicksPerSecond / 60); };
  // A sixtieth of a second is no whole number of ticks. Taking the difference of rounded starts
  // spreads the remainder: 166,666, then 166,667 twice, which makes 500,000 for three frames.
  Advance(startOf(frames_ + 1) - startOf(frames_));
  ++frames_;
}

void VirtualClock::Reboot() {
  sinceBoot_ = {};
  bootId_ += '+';
}

Clock::Clock(const ClockSource& source) : source_(source), bootId_(source.BootId()) {
  const TimeSpan sinceBoot = source.SinceBoot();
  // `Now` goes through `Get()`, so the service has to be registered and `source_` set by this
  // point.
  bootTime_ = Now() - sinceBoot;
  // An empty ID never counts as the same boot, or two failed readings would match.
  if (!bootId_.empty() && Prefs::GetString(kBootIdKey) == bootId_) {
    bootTime_ = ReadTime(kBootTimeKey).value_or(bootTime_);
  }
  // With 12:00 last seen and a reboot one minute ago, the boot cannot be earlier than 11:59, even
  // if the device's clock was set back to 10:00.
  if (const auto lastSeen = ReadTime(kLastSeenKey)) bootTime_ = std::max(bootTime_, *lastSeen - sinceBoot);
  Save();
}

Clock::~Clock() { Save(); }

DateTime Clock::Now() { return ToLocal(UtcNow()); }
DateTime Clock::UtcNow() { return Get().source_.UtcNow(); }
DateTime Clock::TrustedNow() { return Get().bootTime_ + Get().source_.SinceBoot(); }

DateTime Clock::ToLocal(DateTime utc) { return utc + Get().source_.UtcOffset(utc); }

DateTime Clock::ToUtc(DateTime local) {
  // The offset depends on the answer, which matters on the day that daylight saving begins or ends.
  const ClockSource& source = Get().source_;
  // Say +2 replaces +1 at 01:00 UTC. Local 01:30 is first looked up as if it were UTC and gets +2,
  // which leads to 23:30 the day before. The offset there is +1, so the answer is 00:30 UTC.
  return local - source.UtcOffset(local - source.UtcOffset(local));
}

void Clock::Save() {
  Prefs::SetString(kBootIdKey, bootId_);
  WriteTime(kBootTimeKey, bootTime_);
  WriteTime(kLastSeenKey, TrustedNow());
}

}  // namespace dusk
