/*
 * Implements the angle and rotation helpers, bringing angles into one turn before they are
 * compared or returned.
 */
#include "engine/math.h"

#include <glm/gtc/quaternion.hpp>

namespace dusk {
namespace {

float Wrap360(float angle) {
  // Floor rounds downwards, so -90 becomes -90 + 360 = 270.
  const float wrapped = angle - 360 * std::floor(angle / 360);
  // A tiny negative angle such as -0.000001 would otherwise round to 360 itself.
  return wrapped > 359.9999f ? 0 : wrapped;
}

}  // namespace

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference -340 wraps to 20; the other way, 340 becomes -20.
  const float turn = Wrap360(to - from);
  return turn > 180 ? turn - 360 : turn;
}

Vec2 Direction(float angle) { return {std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)}; }

float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) * kRadToDeg; }

Quat Euler(Vec3 angles) {
  const Vec3 radians = angles * kDegToRad;
  const Quat aboutZ = glm::angleAxis(radians.z, Vec3(0, 0, 1));
  if (angles.x == 0 && angles.y == 0) return aboutZ;
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * aboutZ;
}

Vec3 EulerOf(const Quat& rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const Vec3 angles =
      Vec3(std::asin(std::clamp(-m[2][1], -1.f, 1.f)), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])) *
      kRadToDeg;
  return {Wrap360(angles.x), Wrap360(angles.y), Wrap360(angles.z)};
}

Quat Blend(const Quat& from, const Quat& to, float t) {
  // A quaternion and its negative are the same rotation; flipping one when the dot product is
  // negative takes the shorter way.
  return glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, t));
}

}  // namespace dusk
