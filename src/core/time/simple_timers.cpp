/*
 * One timer stores the end of a wait as a timestamp; the other stores a moment of the day and runs
 * a routine that ticks once a second. SetTime has to write the key before LoadTimeToReset can use
 * it.
 */
#include "core/time/simple_timers.h"

#include <fmt/core.h>

#include "core/time/time_text.h"
#include "core/util/parse.h"
#include "engine/platform/clock.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"

namespace dusk {
namespace {

constexpr double kSecondsPerDay = 86400;

}  // namespace

void TimeManager::CallTimeWatchVideoCoin(float timeToWatchFree) {
  timeRemaining = TimeSpan::FromSeconds(timeToWatchFree);
  unbiasedTimerEndTimestamp = Clock::TrustedNow() + timeRemaining;
  WriteTimestamp("Watchedvideo", unbiasedTimerEndTimestamp);
  countdowntime_Video = std::trunc(timeToWatchFree);
}

void TimeHandler::SetTime(std::string_view key) {
  const DateTime now = Clock::TrustedNow();
  Prefs::SetString(key, fmt::format("{}:{}:{}:{}", now.Day(), now.Hour(), now.Minute(), now.Second()));
}

void TimeHandler::LoadTimeToReset(std::string key, int timeEnd, bool isTimedaily, Ref<Text> label,
                                  std::function<void()> reset) {
  const std::string text = Prefs::GetString(key);
  const auto parts = Utils::Split(text, ':');
  // Text that is not four whole numbers starts nothing, and reset is not called. That includes the
  // empty text left by a finished countdown.
  if (parts.size() != 4 || !std::ranges::all_of(parts, Utils::IsInt)) return;

  const std::vector<int> stored = Utils::GetInts(text, ':');
  const DateTime now = Clock::TrustedNow();
  // With "14:10:0:30" stored and timeEnd 90, the end is 36000 + 30 + 90 = 36120 seconds into the
  // day. At 10:01:00, which is 36060, 60 seconds remain.
  const double end = isTimedaily ? kSecondsPerDay : stored[1] * 3600.0 + stored[2] * 60.0 + stored[3] + timeEnd;
  const int remaining = stored[0] == now.Day() ? ToInt(end - now.TimeOfDay().TotalSeconds()) : 0;
  StartRoutine(CountDown(remaining, label, std::move(key), std::move(reset)));
}

// The parameters are taken by value because the routine goes on after its caller has returned.
Routine TimeHandler::CountDown(int remaining, Ref<Text> label, std::string key, std::function<void()> reset) {
  while (remaining > 0) {
    co_await Seconds(1);
    label->text = ClockText(--remaining);
    label->Self()->SetActive(true);
  }
  // Cleared before the call, so that a reset which stores a new moment under the same key does not
  // lose it.
  Prefs::SetString(key, "");
  if (reset) reset();
}

}  // namespace dusk
