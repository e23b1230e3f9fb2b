/*
 * Keeps the list of fingers that hold a control and derives its press, release, hover and
 * activation from it. The pointer-up handler leaves a flag that the click handler reads, so an up
 * has to arrive before its click.
 */
#include "engine/ui/control.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycast.h"

namespace dusk {

void detail::NameControl(Control& control, const std::string& name) {
  if (control.boundNames_.empty()) control.Owner().name = name;
  control.boundNames_.push_back(name);
}

void detail::RunListener(const Control& control, const std::function<void()>& listener) { Guard(&control, listener); }

bool Control::IsInteractable() const {
  for (Ref<Object> object = Self(); object; object = object->Parent()) {
    const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable;
}

void Control::OnPointerDown(const PointerEvent& event) {
  if (!IsInteractable()) return;
  fingers_.push_back(event.finger);
  // Only the first finger down and the last one up raise events, so a second finger in between
  // causes no extra press or release.
  if (fingers_.size() == 1) onPress.Invoke();
}

void Control::OnPointerUp(const PointerEvent& event) {
  // A finger that came down while the control was not interactable was never recorded, so its
  // click does nothing.
  liftedFromPress_ = std::erase(fingers_, event.finger) > 0;
  if (liftedFromPress_ && fingers_.empty()) onRelease.Invoke();
}

void Control::OnPointerClick(const PointerEvent&) {
  if (liftedFromPress_ && IsInteractable()) Activate();
}

void Control::OnPointerHover(bool inside) {
  hovered_ = inside;
  onHover.Invoke(inside);
}

bool Control::WasPressedOutside() const {
  return std::ranges::any_of(Input::Get().Touches(), [this](const Touch& touch) {
    if (touch.phase != TouchPhase::Began) return false;
    const Ref<Object> hit = RaycastUi(touch.startPosition);
    return !hit || (hit != Self() && !hit->IsInside(Owner()));
  });
}

}  // namespace dusk
