/*
 * Converts points between screen pixels and an object's local space, passing through world
 * coordinates both ways.
 */
#include "engine/ui/pointer_handler.h"

#include "engine/ui/canvas.h"

namespace dusk {

Vec2 ScreenToLocal(const Object& object, Vec2 point) {
  // Takes the object's own depth, so the point lies level with its origin.
  return Vec2(object.ToLocal(Vec3(Canvas::ScreenToWorld(point), object.Position().z)));
}

Vec2 LocalToScreen(const Object& object, Vec2 point) {
  return Canvas::WorldToScreen(Vec2(object.ToWorld(Vec3(point, 0))));
}

}  // namespace dusk
