// A value between two ends, chosen along the width of the object's rectangle. One that is not interactable is a gauge.
#pragma once

#include "engine/ui/control.h"

namespace dusk {

class Image;

class Slider : public Control {
 public:
  float Value() const { return value_; }
  void SetValue(float value, bool notify = true);
  float NormalizedValue() const;

  void OnPointerDown(const PointerEvent& event) override;
  bool TakesDrag(Vec2) const override { return IsInteractable(); }
  void OnDrag(const PointerEvent& event) override;

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<Image> fill;     // its fill amount follows the value
  Ref<Object> handle;  // a child, anchored at the value
  ControlEvent<float> onValueChanged{*this};

  void Start() override { Show(); }

 private:
  void Show();

  float value_ = 0;
};

}  // namespace dusk
