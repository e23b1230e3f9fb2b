/*
 * Registers colliders and ray targets with `Physics`, and works out each collider's shape in world
 * space afresh on every call, as core points plus a radius.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

namespace dusk {

void Collider::OnEnable() { Physics::Get().Track(*this); }

Vec2 Collider::WorldStretch() const {
  const Mat4& matrix = Owner().WorldMatrix();
  return {glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1]))};
}

ConvexShape CircleCollider::WorldShape() const {
  const Vec2 stretch = WorldStretch();
  // The shape stays a circle under uneven scale, so the larger stretch counts: radius 0.5 under
  // {2, 3} gives 1.5.
  return {{WorldPoint({0, 0})}, 1, radius * std::max(stretch.x, stretch.y)};
}

ConvexShape CapsuleCollider::WorldShape() const {
  const int across = size.x < size.y ? 0 : 1;
  // Only the excess of the longer side is left: size {1, 2} gives reach {0, 0.5} and, unscaled, a
  // radius of 0.5.
  const Vec2 reach = (size - size[across]) / 2.f;
  return {{WorldPoint(-reach), WorldPoint(reach)}, 2, size[across] / 2 * WorldStretch()[across]};
}

ConvexShape BoxCollider::WorldShape() const {
  const Vec2 half = size / 2.f;
  return {{WorldPoint(-half), WorldPoint({half.x, -half.y}), WorldPoint(half), WorldPoint({-half.x, half.y})}, 4, 0};
}

void RayTarget::Awake() { Physics::Get().Track(*this); }

}  // namespace dusk
