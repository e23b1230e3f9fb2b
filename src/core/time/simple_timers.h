// Two plain timers on the tamper-resistant clock, for waits that need less than a `CountDownTimes`.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/scene/singleton.h"
#include "core/time/stored_time.h"

namespace dusk {

class Text;

// The wait between two coin videos.
class TimeManager : public model::Singleton<TimeManager> {
 public:
  static constexpr std::string_view kTypeName = "TimeManager";

  static DateTime ReadTimestamp(std::string_view key, DateTime fallback) {
    return StoredTime::ReadTimestamp(key, fallback);
  }
  static void WriteTimestamp(std::string_view key, DateTime time) { StoredTime::WriteTimestamp(key, time); }

  // Starts a wait of that many seconds and stores its end.
  void CallTimeWatchVideoCoin(float timeToWatchFree);

  DateTime unbiasedTimerEndTimestamp;
  TimeSpan timeRemaining;
  float countdowntime_Video = 0;
};

// Counts down from a moment of the day, stored as "day:hour:minute:second".
class TimeHandler : public Component {
 public:
  static void SetTime(std::string_view key);
  // Counts from the stored moment until midnight or, when not daily, until `timeEnd` seconds after it. When that has
  // passed, or the day is another, it clears the key and calls `reset`.
  void LoadTimeToReset(std::string key, int timeEnd, bool isTimedaily, Ref<Text> label, std::function<void()> reset);

 private:
  Routine CountDown(int remaining, Ref<Text> label, std::string key, std::function<void()> reset);
};

}  // namespace dusk
