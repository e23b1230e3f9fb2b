// What lies under a point of the screen, as the player sees it: canvases by their order, then later siblings above
// earlier ones. Masks clip the pointer as they clip the picture, and a canvas group can let it pass through.
#pragma once

#include <functional>

#include "engine/math.h"
#include "engine/scene/ref.h"

namespace dusk {

class Object;
class PointerHandler;

// The topmost object that catches the pointer; none over the bare world.
Ref<Object> RaycastUi(Vec2 screenPoint);
bool IsPointerOverUi(Vec2 screenPoint);
// At the pointer's position.
bool IsPointerOverUi();

// The nearest enabled handler from `hit` upwards that `wants` the event.
Ref<PointerHandler> FindHandler(Ref<Object> hit, const std::function<bool(PointerHandler&)>& wants);
// The handler that a press on `hit` goes to, if any.
Ref<PointerHandler> PressHandlerOf(Ref<Object> hit);

}  // namespace dusk
