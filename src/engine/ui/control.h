// The base of everything that a player presses. A control has behaviour and no looks: the widget kit draws it and
// animates it from the press and hover events.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/action.h"
#include "engine/ui/pointer_handler.h"

namespace dusk {

class Control;

namespace detail {
void NameControl(Control& control, const std::string& name);
void RunListener(const Control& control, const std::function<void()>& listener);
}  // namespace detail

// The listeners of one of a control's events. Each runs in its own error boundary, in the order they were added.
template <class... Values>
class ControlEvent {
 public:
  explicit ControlEvent(Control& owner) : owner_(owner) {}
  ControlEvent(const ControlEvent&) = delete;

  void Add(Handler<Values...> handler) {
    if (!handler.name.empty()) detail::NameControl(owner_, handler.name);
    if (handler.run) listeners_.push_back(std::move(handler.run));
  }
  void Clear() { listeners_.clear(); }
  bool IsEmpty() const { return listeners_.empty(); }

  void Invoke(Values... values) const {
    // A copy, as a listener may change the list.
    for (const auto& listener : std::vector(listeners_)) detail::RunListener(owner_, [&] { listener(values...); });
  }

 private:
  Control& owner_;
  std::vector<std::function<void(Values...)>> listeners_;
};

class Control : public PointerHandler {
 public:
  // Whether it, and every canvas group above it, is interactable. If not, it still swallows the press.
  bool IsInteractable() const;
  bool IsPressed() const { return !fingers_.empty(); }
  bool IsHovered() const { return hovered_; }
  // The operations bound to it. The first one names its object.
  const std::vector<std::string>& BoundNames() const { return boundNames_; }

  bool TakesPresses() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerHover(bool inside) override;

  bool interactable = true;
  ControlEvent<> onPress{*this};
  ControlEvent<> onRelease{*this};  // follows every onPress, with or without a click
  ControlEvent<bool> onHover{*this};

 protected:
  // A completed press on an interactable control.
  virtual void Activate() {}
  // Whether a finger came down in this frame on anything but this control's branch.
  bool WasPressedOutside() const;

 private:
  friend void detail::NameControl(Control& control, const std::string& name);

  std::vector<std::string> boundNames_;
  std::vector<int> fingers_;
  bool liftedFromPress_ = false;  // the last finger to lift had come down while it was interactable
  bool hovered_ = false;
};

}  // namespace dusk
