// Finds the contacts of each step and answers where a ray or a press lands. A contact is reported once, when two
// colliders begin to touch, to every component of both their objects.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/service.h"

namespace dusk {

struct RayHit {
  Ref<Object> object;
  Vec3 point;
};

class Physics : public Service<Physics> {
 public:
  // The nearest ray target on one of the layers.
  static std::optional<RayHit> Raycast(const Ray& ray, std::uint32_t layers = kAllLayers);
  // Calls OnPointerPress on the objects of all colliders under the point.
  static void PressAt(Vec2 point);
  // The colliders that are in play.
  static std::vector<Ref<Collider>> Colliders();

  // Enabling a collider starts it afresh: it has no path yet and touches nothing.
  void Track(Collider& collider);
  void Track(RayTarget& target);
  void Step();

 private:
  struct Body {
    Ref<Collider> collider;
    std::uint32_t serial;
    std::uint32_t layer = 0;
    std::uint32_t mask = 0;
    ConvexShape shape;
    std::optional<Vec2> lastCenter;
    Vec2 travel{0, 0};
    Rect reach;
  };

  struct Touch {
    std::uint64_t pair;
    Ref<Collider> first;
    Ref<Collider> second;
    Vec2 point;
  };

  void MeasureBodies();
  std::vector<Touch> FindTouches() const;

  std::vector<Body> bodies_;
  std::vector<Ref<RayTarget>> rayTargets_;
  std::vector<std::uint64_t> touchingPairs_;
  std::uint32_t nextSerial_ = 0;
};

}  // namespace dusk
