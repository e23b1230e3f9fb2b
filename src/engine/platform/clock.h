// The time of day. `Now` follows the device's clock wherever the player sets it. `TrustedNow` does not: it counts on
// from a reading taken once per boot, also across restarts of the game, and never runs backwards.
#pragma once

#include <string>

#include "engine/platform/date_time.h"
#include "engine/service.h"

namespace dusk {

// What the machine knows about time.
class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual DateTime UtcNow() const = 0;
  virtual TimeSpan UtcOffset(DateTime utc) const = 0;
  // Counts through sleep and cannot be set.
  virtual TimeSpan SinceBoot() const = 0;
  virtual std::string BootId() const = 0;
};

class SystemClock final : public ClockSource {
 public:
  DateTime UtcNow() const override;
  TimeSpan UtcOffset(DateTime utc) const override;
  TimeSpan SinceBoot() const override;
  std::string BootId() const override;
};

// A device whose time passes only when told to. Keep one across launches to stay on the same boot; a new one is a
// device that has been switched off and on.
class VirtualClock final : public ClockSource {
 public:
  VirtualClock() : VirtualClock(DateTime(2026, 3, 10, 12)) {}
  explicit VirtualClock(DateTime localNow, TimeSpan utcOffset = {});

  // Time passes.
  void Advance(TimeSpan span);
  // One step of the game: sixty of them make exactly a second.
  void AdvanceFrame();
  // The player sets the device's clock.
  void SetLocalTime(DateTime localNow) { utcNow_ = localNow - utcOffset_; }
  void Reboot();

  DateTime UtcNow() const override { return utcNow_; }
  TimeSpan UtcOffset(DateTime) const override { return utcOffset_; }
  TimeSpan SinceBoot() const override { return sinceBoot_; }
  std::string BootId() const override { return bootId_; }

 private:
  DateTime utcNow_;
  TimeSpan utcOffset_;
  TimeSpan sinceBoot_;
  std::int64_t frames_ = 0;
  std::string bootId_;
};

class Clock : public Service<Clock> {
 public:
  // Keeps what it must remember in `Prefs`, which has to outlive it, as does the source.
  explicit Clock(const ClockSource& source);
  ~Clock();

  static DateTime Now();
  static DateTime UtcNow();
  // Local time, like `Now`.
  static DateTime TrustedNow();

  static DateTime ToLocal(DateTime utc);
  static DateTime ToUtc(DateTime local);

  // Notes how far the trusted time has come. Called when the game pauses or has something else to write, so that an
  // idle game leaves the disk alone.
  void Save();

 private:
  const ClockSource& source_;
  std::string bootId_;
  DateTime bootTime_;  // Local, so that changing the time zone does not move it either.
};

}  // namespace dusk
