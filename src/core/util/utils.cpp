/*
 * Gathers small helpers for aiming, for changing objects that may be gone, and for making objects
 * from templates, with a component that finds a child by name. Angles are in degrees.
 */
#include "core/util/utils.h"

#include "engine/data/data_error.h"
#include "engine/time/random.h"

namespace dusk {
namespace Utils {

int Random(int min, int max) { return dusk::Random::Between(min, max); }

float GetYInVectorIntoTwoPoint(Vec2 a, Vec2 b, float x) {
  // An upright line has no height at x. Aiming level keeps infinities out of the shot's position.
  const float slope = a.x == b.x ? 0 : (a.y - b.y) / (a.x - b.x);
  // The bracket is the line's height at x = 0. Through (0, 1) and (2, 5) the slope is 2, so x = 3
  // gives 7; an upright line gives a.y.
  return slope * x + (a.y - a.x * slope);
}

float GetAngleFromTwoPosition(Ref<Object> from, Ref<Object> to, AXIS axis) {
  if (!from || !to) return 0;
  const Vec3 way = to->Position() - from->Position();
  // With x as the first argument, 0 points up and right is positive. Straight left is -90, which
  // wraps to 270 and comes out as -270.
  return -Get360Angle(std::atan2(way.x, axis == AXIS::X_AND_Y ? way.y : way.z) * kRadToDeg);
}

// Brings an angle into 0 to 360 with both ends allowed: -90 becomes 270, 450 becomes 90, and 720
// becomes 360 rather than 0.
float Get360Angle(float angle) {
  if (angle < 0) return angle + 360 * std::ceil(-angle / 360);
  if (angle > 360) return angle - 360 * (std::ceil(angle / 360) - 1);
  return angle;
}

float Get2DRotationToward(Vec2 from, Vec2 target) {
  return std::atan2(target.y - from.y, target.x - from.x) * kRadToDeg;
}

void SetActiveObject(Ref<Object> object, bool active) {
  if (object) object->SetActive(active);
}

void SetParent(Ref<Object> child, Ref<Object> parent) {
  if (child && parent) child->SetParent(parent, /*keepWorldPosition=*/true);
}

Ref<Object> CreateObjectFromPrefab(const Template& prefab, float x, float y) {
  return Instantiate(prefab, Vec3(x, y, 0), kNoRotation);
}

Ref<Object> CreateObjectFromResource(std::string_view path, Vec3 position) {
  const Template prefab = Templates::Load(path);
  if (!prefab) throw DataError("there is no template \"" + std::string(path) + '"');
  return Instantiate(prefab, position);
}

// The template and point are taken by value, so the coroutine owns them through the wait, after
// the caller's own may be gone.
Routine InsObject(float delay, Template prefab, Vec3 point, float lifetime) {
  co_await Seconds(delay);
  Destroy(Instantiate(prefab, point, kNoRotation), lifetime);
}

}  // namespace Utils

Ref<Object> HandlerObject::FindChildByName(std::string_view name) const {
  for (const Ref<Object> child : Self()->Children()) {
    if (child->name == name) return child;
  }
  return nullptr;
}

}  // namespace dusk
