// A control that is on or off. Of the toggles in a group, at most one is on.
#pragma once

#include <vector>

#include "engine/ui/control.h"

namespace dusk {

class ToggleGroup;

class Toggle : public Control {
 public:
  bool IsOn() const { return on_; }
  void SetOn(bool on, bool notify = true);
  // The object that shows only while it is on.
  void SetCheckmark(Ref<Object> checkmark);
  void SetGroup(Ref<ToggleGroup> group);

  ControlEvent<bool> onValueChanged{*this};

 protected:
  void Activate() override;

 private:
  bool on_ = false;
  Ref<Object> checkmark_;
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
 public:
  // Whether a press on the toggle that is on switches it off.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> members_;
};

}  // namespace dusk
