// What lies under a point of the screen, as the player sees it: canvases by their order, then later siblings above
// earlier ones. Masks clip the pointer as they clip the picture, and a canvas group can let it pass through.
#pragma once

#include <functional>
#include <vector>

#include "engine/math.h"
#include "engine/scene/ref.h"

namespace dusk {

class Object;
class PointerHandler;

// Everything that catches the pointer, gathered once for many questions. It is good until the scene changes.
class HitMap {
 public:
  HitMap();

  // The topmost object there; none over the bare world.
  Ref<Object> At(Vec2 screenPoint) const;

 private:
  struct Catcher {
    Object* object;
    int order;
    Rect bounds;  // in the world, less what masks cut off
  };

  void FindCanvases(Object& object);
  void Gather(Object& object, int order, Rect clip);

  std::vector<Catcher> catchers_;
};

Ref<Object> RaycastUi(Vec2 screenPoint);
bool IsPointerOverUi(Vec2 screenPoint);
// At the pointer's position.
bool IsPointerOverUi();

// The nearest enabled handler from `hit` upwards that `wants` the event.
Ref<PointerHandler> FindHandler(Ref<Object> hit, const std::function<bool(PointerHandler&)>& wants);
// The handler that a press on `hit` goes to, if any.
Ref<PointerHandler> PressHandlerOf(Ref<Object> hit);

}  // namespace dusk
