// The framework's box of static helpers: parsing, number texts, aiming, and making objects.
#pragma once

#include <string>
#include <string_view>

#include "core/util/format.h"
#include "core/util/parse.h"
#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace dusk {

// The plane in which an angle is measured.
enum class AXIS { X_AND_Y, X_AND_Z };

namespace Utils {

// Both ends can come out.
int Random(int min, int max);

// The height at x of the line through two points that differ in x.
float GetYInVectorIntoTwoPoint(Vec2 a, Vec2 b, float x);
// The turn from pointing up to pointing at `to`: from 0 down to -360, so that straight right is -90. It is 0 when
// either object is gone.
float GetAngleFromTwoPosition(Ref<Object> from, Ref<Object> to, AXIS axis = AXIS::X_AND_Y);
float Get360Angle(float angle);
// The angle from +x.
float Get2DRotationToward(Vec2 from, Vec2 target);

// These ignore a missing object. The child keeps its place in the world.
void SetActiveObject(Ref<Object> object, bool active);
void SetParent(Ref<Object> child, Ref<Object> parent);
inline void Parent(Ref<Object> child, Ref<Object> parent) { SetParent(child, parent); }

Ref<Object> CreateObjectFromPrefab(const Template& prefab, float x, float y);
// Throws when no template is registered at the path.
Ref<Object> CreateObjectFromResource(std::string_view path, Vec3 position);
// Makes a copy after the delay, which is destroyed when its lifetime is over.
Routine InsObject(float delay, Template prefab, Vec3 point, float lifetime);

}  // namespace Utils

class HandlerObject : public Component {
 public:
  // Only among the direct children of its object.
  Ref<Object> FindChildByName(std::string_view name) const;
};

}  // namespace dusk
