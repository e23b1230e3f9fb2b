// A component that the pointer talks to. Its object's rectangle catches the pointer, and so does every ray-cast target
// below it: a press goes to the nearest handler up the tree that takes presses, a drag to the nearest that takes drags.
#pragma once

#include "engine/math.h"
#include "engine/scene/object.h"

namespace dusk {

// Positions are screen pixels from the bottom left.
struct PointerEvent {
  int finger = 0;
  Vec2 position{0};
  Vec2 pressPosition{0};
};

// A point of the screen in the space of an object on a canvas, and back.
Vec2 ScreenToLocal(const Object& object, Vec2 point);
Vec2 LocalToScreen(const Object& object, Vec2 point);

class PointerHandler : public Component {
 public:
  virtual bool TakesPresses() const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  // Also when the press is lost to a drag or to another window.
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerHover(bool /*inside*/) {}

  // `travel` is how far the finger has come since the press.
  virtual bool TakesDrag(Vec2 /*travel*/) const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  virtual bool TakesWheel() const { return false; }
  virtual void OnWheel(float /*notches*/) {}
};

}  // namespace dusk
