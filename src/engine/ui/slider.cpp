/*
 * Keeps a value within its ends and mirrors it in a fill image and a handle. Presses and drags
 * become values in OnDrag, and each change goes through SetValue, which updates the display before
 * it notifies listeners.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

namespace dusk {

void Slider::SetValue(float value, bool notify) {
  // Rounds first and clamps last, so with an end of 2.5 a whole-number 2.7 becomes 3 and then 2.5.
  value = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
  const bool changed = std::exchange(value_, value) != value;
  Show();
  if (changed && notify) onValueChanged.Invoke(value);
}

float Slider::NormalizedValue() const {
  return maxValue > minValue ? Clamp01((value_ - minValue) / (maxValue - minValue)) : 0;
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  // A press counts as a drag without travel, so the value jumps to the pointer at once.
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = Owner().LocalRect();
  if (!IsInteractable() || track.IsEmpty()) return;
  SetValue(Lerp(minValue, maxValue, (ScreenToLocal(Owner(), event.position).x - track.min.x) / track.Width()));
}

void Slider::Show() {
  const float share = NormalizedValue();
  if (fill) {
    if (fill->fill == Image::Fill::None) fill->fill = Image::Fill::Horizontal;
    fill->fillAmount = share;
  }
  // Only the horizontal anchors follow the value; the vertical ones are kept.
  if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace dusk
