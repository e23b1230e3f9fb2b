// A label that counts down to the next midnight of the game clock, and reports once when it has come.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace dusk {

class Text;

class AutoCountDownTimeOnDay : public Component {
 public:
  // Shows its object and starts counting.
  virtual void Running();
  // Hides its object, which stops it.
  virtual void Close();

  void Update() override;
  void OnDisable() override { isRun = false; }

  bool isRun = true;
  Ref<Text> txtTime;
  std::function<void()> eventDoneCountDown;
  double countDownTime = 0;  // Seconds left.
  bool isDone = false;
};

}  // namespace dusk
