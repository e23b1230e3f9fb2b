/*
 * Measures the seconds to midnight once, when started, and then takes off the frame time on each
 * update. The end is reported on an update after the count has reached zero.
 */
#include "core/time/auto_count_down_time_on_day.h"

#include "core/time/game_clock.h"
#include "core/time/time_text.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"

namespace dusk {

void AutoCountDownTimeOnDay::Running() {
  const DateTime now = GameClock::Now();
  // At 22:30:00 this gives 5400 seconds.
  countDownTime = (now.Date().AddDays(1) - now).TotalSeconds();
  isRun = true;
  isDone = false;
  Self()->SetActive(true);
}

void AutoCountDownTimeOnDay::Close() { Self()->SetActive(false); }

void AutoCountDownTimeOnDay::Update() {
  if (!isRun) return;
  if (countDownTime > 0) {
    countDownTime -= Time::Delta();
    txtTime->text = RemainingTimeText(countDownTime);
  } else if (!isDone) {
    // Set before the call, so that a handler which calls Running again keeps the fresh state.
    isDone = true;
    if (eventDoneCountDown) eventDoneCountDown();
  }
}

}  // namespace dusk
