// Named countdowns that survive closing the game. Each keeps its end, by the game clock, under its own settings key,
// shows the time left in a label and reports once when it is over. An index outside the list is ignored.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/date_time.h"
#include "engine/scene/component.h"

namespace dusk {

class Text;

enum class Times { hours, Minutes, Seconds };

struct CountDown {
  std::string keyName;
  Times type = Times::hours;
  // Whether time runs on while the game is closed. If not, the time left is kept under the key followed by "On".
  bool runOffGame = false;
  float initTime = 0;  // The full length, in units of `type`.
  Ref<Text> txtCountDownTime;
  bool isRun = false;
  bool isDone = false;
  double countDownTime = 0;  // Seconds left.
  std::function<void()> DoneCountDown;
};

class CountDownTimes : public Component {
 public:
  static int GetTimeFactor(Times unit);
  static double TimeConvertToSeconds(float value, Times unit) { return double{value} * GetTimeFactor(unit); }

  // Starts every countdown from its stored end, or at its full length when there is none. One that is already over
  // reports so inside this call.
  virtual void Init(bool runOffGame);
  virtual void CountDowUpdate();
  // Back to the full length.
  virtual void ResetAllTime();
  virtual void ResetTime(int index);
  // Stops it and leaves the time left on show, without a report.
  virtual void SetDone(int index);

  virtual void SetInitTime(int index, float length);
  virtual void SetKeyName(int index, std::string_view key);
  void SetTimePauseOrQuitGame(int index, TimeSpan sinceEnd);

  virtual bool GetDoneWithIndex(int index) const;
  virtual int GetCurrentTotalSeconds(int index) const;

  void Update() override { CountDowUpdate(); }

  std::vector<CountDown> countDowns;

 private:
  bool Has(int index) const { return index >= 0 && index < std::ssize(countDowns); }
};

}  // namespace dusk
