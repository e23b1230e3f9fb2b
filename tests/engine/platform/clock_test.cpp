/*
 * Checks dates, their stored forms, and the clock the game trusts. Clock has a device time that
 * follows the user's setting and a trusted time that goes on from elapsed time, kept in Prefs
 * across restarts. VirtualClock plays the device, so a test can set its time, let hours pass or
 * reboot it.
 */
#include "engine/platform/clock.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"

namespace dusk {
namespace {

const DateTime kNoon(2026, 3, 10, 12);

TEST(DateTime, KnowsTheCalendarAndSaturatesAtItsEnds) {
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime(2024, 12, 31, 23).DayOfYear(), 366);
  EXPECT_EQ(DateTime(2024, 2, 28, 5).Date().AddDays(1).ToString(), "2024-02-29T00:00:00");
  EXPECT_EQ(kNoon.AddSeconds(1e300).ToString(), "9999-12-31T23:59:59");
  // Infinity and huge steps stop at the first or last date, and NaN changes nothing.
  EXPECT_EQ(kNoon.AddDays(-INFINITY), DateTime());
  EXPECT_EQ(kNoon.AddDays(NAN), kNoon);
}

TEST(DateTime, ReadsItsOwnTextsAndNoJunk) {
  EXPECT_EQ(DateTime::Parse(kNoon.ToString()), kNoon);
  EXPECT_EQ(DateTime::Parse("2026-03-10 12:00:00.5"), kNoon.AddSeconds(0.5));
  EXPECT_EQ(TimeSpan::FromSeconds(-3723.456).ToString(), "-01:02:03.4560000");
  for (const char* text : {"-01:02:03.4560000", "2.00:00:05", "00:00:00"}) {
    EXPECT_EQ(TimeSpan::Parse(text).value().ToString(), text);
  }
  for (const char* junk : {"", "0", "2026-02-29", "2026-03-10T24:00:00", "2026-03-10T12:00:00x", "0000-01-01",
                           "99999999999999.00:00:00", "1.2", "00:60:00", "--00:00:01"}) {
    // Both parsers must refuse each text, since a text that is junk as a date could still be a
    // time span.
    EXPECT_FALSE(DateTime::Parse(junk) || TimeSpan::Parse(junk)) << junk;
  }
}

TEST(DateTime, ThePackedFormHoldsUtc) {
  const Prefs prefs;
  const VirtualClock east(kNoon, TimeSpan::FromHours(3));
  const Clock clock(east);
  // Noon at three hours east is 09:00 UTC. Adding INT64_MIN sets the top bit, which stays clear of
  // the ticks.
  EXPECT_EQ(kNoon.ToBinary(), kNoon.AddHours(-3).Ticks() + INT64_MIN);
  EXPECT_EQ(DateTime::FromBinary(kNoon.ToBinary()), kNoon);
  EXPECT_EQ(DateTime::FromBinary(-1).Year(), 9999);
}

TEST(Clock, TrustedTimeIgnoresTheDevicesClockUntilTheNextBootAndNeverRunsBackwards) {
  const Prefs prefs;
  VirtualClock device(kNoon);
  std::optional<Clock> game(device);
  // The device is set five days back, then five days ahead. Trusted time gains only the hour that
  // passes while the game is closed.
  for (const int hour : {1, 2}) {
    const DateTime forged = kNoon.AddDays(hour == 1 ? -5 : 5);
    device.SetLocalTime(forged);
    EXPECT_EQ(Clock::Now(), forged);
    EXPECT_EQ(Clock::TrustedNow(), kNoon.AddHours(hour - 1));
    game.reset();
    device.Advance(TimeSpan::FromHours(1));
    game.emplace(device);
    EXPECT_EQ(Clock::TrustedNow(), kNoon.AddHours(hour));
  }

  const auto afterRebootAt = [&](DateTime time) {
    // The old Clock must end before the reboot, as it would when a device shuts down, and before
    // the next one starts.
    game.reset();
    device.Reboot();
    device.SetLocalTime(time);
    game.emplace(device);
    return Clock::TrustedNow();
  };
  device.Advance(TimeSpan::FromHours(1));
  // After a reboot the elapsed time is lost. A device time before the last trusted one is ignored,
  // and a later one is accepted.
  EXPECT_EQ(afterRebootAt(kNoon.AddDays(-1)), kNoon.AddHours(3));
  EXPECT_EQ(afterRebootAt(kNoon.AddDays(1)), kNoon.AddDays(1));
}

TEST(Clock, AnIdleGameWritesNothing) {
  Engine engine;
  engine.Step();
  // Counted after the first step, so writes made at the start do not matter; 3600 steps in all
  // make one minute.
  const std::int64_t commits = Prefs::Get().CommitCount();
  for (int frame = 1; frame < 3600; ++frame) engine.Step();
  EXPECT_EQ(Clock::TrustedNow(), kNoon.AddMinutes(1));
  EXPECT_EQ(Prefs::Get().CommitCount(), commits);
}

}  // namespace
}  // namespace dusk
