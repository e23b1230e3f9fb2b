// A view onto a larger child, moved by dragging or the wheel. It glides on after a flick and springs back from past its
// ends. The object's own rectangle is the viewport; add a Mask to clip to it.
#pragma once

#include "engine/ui/control.h"

namespace dusk {

class ScrollRect : public Control {
 public:
  // From (0, 0), showing the content's bottom left, to (1, 1), showing its top right.
  Vec2 NormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
  void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }
  // How far the content can travel, in canvas pixels.
  Vec2 Range() const;
  bool IsDragging() const { return dragging_; }

  void OnPointerDown(const PointerEvent& event) override;
  bool TakesDrag(Vec2 travel) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool TakesWheel() const override { return IsInteractable() && (horizontal || vertical); }
  void OnWheel(float notches) override;

  Ref<Object> content;  // a direct child
  bool horizontal = true;
  bool vertical = true;
  bool elastic = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // what is left of the speed after a second
  float wheelStepPixels = 120;
  Vec2 velocity{0};  // canvas pixels a second
  ControlEvent<Vec2> onValueChanged{*this};
  ControlEvent<> onBeginDrag{*this};
  ControlEvent<> onEndDrag{*this};
  ControlEvent<float> onWheel{*this};

  void Update() override;
  void OnDisable() override;

 private:
  // The anchored positions of the content between which it covers the viewport.
  struct Limits {
    Vec2 low, high;
  };

  Limits ContentLimits() const;
  bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }
  void SetNormalized(int axis, float position);
  void Glide(float seconds);

  bool dragging_ = false;
  Vec2 grabPoint_{0};
  Vec2 grabPosition_{0};
  Vec2 lastPosition_{0};
};

}  // namespace dusk
