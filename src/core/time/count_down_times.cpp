/*
 * Init reads a stored time for each countdown and turns it into seconds left; after that, updates
 * take off the frame time without asking the clock again. Stored spans count from the end, so they
 * are negative while time is left and positive once it is over. A countdown that stops with the
 * game also writes its span on each update, and that span takes precedence over the stored end at
 * the next Init.
 */
#include "core/time/count_down_times.h"

#include "core/time/game_clock.h"
#include "core/time/stored_time.h"
#include "core/time/time_text.h"
#include "core/util/parse.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"

namespace dusk {
namespace {

std::string PausedKey(const CountDown& countDown) { return countDown.keyName + "On"; }

// Negative while time is left; none when no end is stored.
std::optional<TimeSpan> SinceEnd(const CountDown& countDown) {
  // The paused span wins over the end, because the end goes on passing while the game is closed.
  // Without such a span, the end decides here too.
  if (!countDown.runOffGame) {
    if (const auto paused = StoredTime::ReadTimeSpan(PausedKey(countDown))) return paused;
  }
  const auto end = StoredTime::ReadDateTime(countDown.keyName);
  return end ? std::optional(GameClock::Now() - *end) : std::nullopt;
}

void ShowLabel(const CountDown& countDown, bool shown) {
  if (countDown.txtCountDownTime) countDown.txtCountDownTime->Self()->SetActive(shown);
}

void WriteLabel(const CountDown& countDown) {
  if (countDown.txtCountDownTime) countDown.txtCountDownTime->text = RemainingTimeText(countDown.countDownTime);
}

void Resume(CountDown& countDown, double secondsLeft) {
  countDown.countDownTime = secondsLeft;
  countDown.isDone = false;
  WriteLabel(countDown);
  ShowLabel(countDown, true);
}

// The handler comes last, because it may restart the countdown.
void Finish(CountDown& countDown) {
  countDown.isDone = true;
  ShowLabel(countDown, false);
  if (countDown.DoneCountDown) countDown.DoneCountDown();
}

}  // namespace

// Seconds per unit: 1.5 hours become 1.5 * 3600 = 5400 seconds.
int CountDownTimes::GetTimeFactor(Times unit) {
  switch (unit) {
    case Times::hours: return 3600;
    case Times::Minutes: return 60;
    default: return 1;
  }
}

void CountDownTimes::Init(bool runOffGame) {
  for (int i = 0; Has(i); ++i) {
    CountDown& countDown = countDowns[i];
    countDown.runOffGame = runOffGame;
    countDown.isRun = true;
    // An end must be stored before SinceEnd is asked, because value() throws when there is none.
    if (!StoredTime::ReadDateTime(countDown.keyName)) ResetTime(i);

    const TimeSpan sinceEnd = SinceEnd(countDown).value();
    if (!runOffGame) SetTimePauseOrQuitGame(i, sinceEnd);
    if (sinceEnd > TimeSpan()) {
      Finish(countDown);
    } else {
      // With 90.7 seconds left, the count resumes at 90. A span of exactly zero also comes here,
      // and the next update finishes it.
      Resume(countDown, std::trunc(-sinceEnd.TotalSeconds()));
    }
  }
}

void CountDownTimes::CountDowUpdate() {
  for (int i = 0; Has(i); ++i) {
    CountDown& countDown = countDowns[i];
    if (!countDown.isRun) continue;
    // The update that brings the count to zero or below still writes the label; Finish follows on
    // a later one.
    if (countDown.countDownTime > 0) {
      countDown.countDownTime -= Time::Delta();
      WriteLabel(countDown);
    } else if (!countDown.isDone) {
      Finish(countDown);
    }
    if (!countDown.runOffGame) {
      // Keeps the sign that SinceEnd uses: 12.3456 seconds left are stored as -12345 milliseconds.
      SetTimePauseOrQuitGame(i, TimeSpan::FromMilliseconds(std::trunc(-countDown.countDownTime * 1000)));
    }
  }
}

void CountDownTimes::ResetAllTime() {
  for (int i = 0; Has(i); ++i) ResetTime(i);
}

void CountDownTimes::ResetTime(int index) {
  if (!Has(index)) return;
  CountDown& countDown = countDowns[index];
  const double length = TimeConvertToSeconds(countDown.initTime, countDown.type);
  // The end is stored as a moment, so a countdown of one hour started at 10:00 keeps 11:00.
  StoredTime::WriteDateTime(countDown.keyName, GameClock::Now().AddSeconds(length));
  Resume(countDown, length);
}

void CountDownTimes::SetDone(int index) {
  if (!Has(index)) return;
  CountDown& countDown = countDowns[index];
  ShowLabel(countDown, true);
  WriteLabel(countDown);
  // CountDowUpdate skips the countdown from here on, so its paused span is no longer written
  // either. Init turns it on again.
  countDown.isRun = false;
  countDown.runOffGame = false;
}

// A running countdown keeps its present end; the new length counts from the next ResetTime.
void CountDownTimes::SetInitTime(int index, float length) {
  if (Has(index)) countDowns[index].initTime = length;
}

// Nothing stored under the former key moves along, so set the name before Init reads it.
void CountDownTimes::SetKeyName(int index, std::string_view key) {
  if (Has(index) && !key.empty()) countDowns[index].keyName = Utils::Trim(key);
}

void CountDownTimes::SetTimePauseOrQuitGame(int index, TimeSpan sinceEnd) {
  if (Has(index)) StoredTime::WriteTimeSpan(PausedKey(countDowns[index]), sinceEnd);
}

// Judged by the stored times and not by isDone. When nothing is stored, the answer is false.
bool CountDownTimes::GetDoneWithIndex(int index) const {
  return Has(index) && SinceEnd(countDowns[index]).value_or(TimeSpan()) > TimeSpan();
}

int CountDownTimes::GetCurrentTotalSeconds(int index) const {
  return Has(index) ? ToInt(countDowns[index].countDownTime) : 0;
}

}  // namespace dusk
