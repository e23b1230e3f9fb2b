/*
 * Clips a convex polygon by straight lines, blending position, texture coordinates and colour
 * where an edge is cut.
 */
#include "engine/render/polygon.h"

namespace dusk {

Polygon Polygon::Quad(const Rect& box, Vec2 uvMin, Vec2 uvMax, Color color) {
  const Corner corners[] = {{box.min, uvMin, color},
                            {{box.max.x, box.min.y}, {uvMax.x, uvMin.y}, color},
                            {box.max, uvMax, color},
                            {{box.min.x, box.max.y}, {uvMin.x, uvMax.y}, color}};
  return Polygon(corners);
}

void Polygon::KeepLeftOf(Vec2 point, Vec2 direction) {
  const Vec2 inward(-direction.y, direction.x);
  Polygon kept;
  for (std::size_t i = 0; i < count_; ++i) {
    const Corner &from = corners_[i], &to = corners_[(i + 1) % count_];
    // Depth is positive to the left of the line. A corner exactly on it is kept but makes no
    // crossing, so it is not doubled.
    const float fromDepth = glm::dot(from.position - point, inward), toDepth = glm::dot(to.position - point, inward);
    if (fromDepth >= 0) kept.Add(from);
    if (fromDepth * toDepth < 0) {
      // Depths of 3 and -1 give 0.75. The length of `direction` cancels out, so it need not be 1.
      const float t = fromDepth / (fromDepth - toDepth);
      kept.Add({from.position + (to.position - from.position) * t, from.uv + (to.uv - from.uv) * t,
                Lerp(from.color, to.color, t)});
    }
  }
  *this = kept;
}

// Goes counter-clockwise round the box, so left is inside. A cut adds at most one corner to a
// convex shape, so a quad ends with eight at most.
void Polygon::KeepInside(const Rect& box) {
  KeepLeftOf(box.min, {1, 0});
  KeepLeftOf(box.max, {0, 1});
  KeepLeftOf(box.max, {-1, 0});
  KeepLeftOf(box.min, {0, -1});
}

Rect Polygon::Box() const {
  Rect box{corners_[0].position, corners_[0].position};
  for (std::size_t i = 1; i < count_; ++i) box = box.Including(corners_[i].position);
  return box;
}

}  // namespace dusk
