// A control that is clicked: a finger comes down on it and lifts on it, without scrolling its list in between.
#pragma once

#include "engine/ui/control.h"

namespace dusk {

class Button : public Control {
 public:
  ControlEvent<> onClick{*this};

 protected:
  void Activate() override { onClick.Invoke(); }
};

}  // namespace dusk
