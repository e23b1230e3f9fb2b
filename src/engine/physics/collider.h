// Shapes that report contacts. Nothing is pushed: the game moves its objects, and the engine says what met what.
// A collider follows its object's position, turn and scale in the plane of the screen.
#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/object.h"

namespace dusk {

inline constexpr std::uint32_t kAllLayers = ~0u;

// A convex core of one to four points, grown by a radius.
struct ConvexShape {
  std::array<Vec2, 4> points{};
  int count = 1;
  float radius = 0;
};

class Collider : public Component {
 public:
  Vec2 offset{0, 0};
  // Two colliders meet when each one's mask has a bit of the other's layer.
  std::uint32_t layer = 1;
  std::uint32_t mask = kAllLayers;
  // Its whole path since the last step counts. Switch it off for a body that teleports.
  bool isSwept = true;
  // The components of the parent object hear its contacts too.
  bool reportsToParent = false;

  virtual ConvexShape WorldShape() const = 0;

  void OnEnable() override;

 protected:
  Vec2 WorldPoint(Vec2 local) const { return Vec2(Owner().ToWorld(Vec3(offset + local, 0))); }
  Vec2 WorldStretch() const;
};

class CircleCollider : public Collider {
 public:
  float radius = 0.5f;

  ConvexShape WorldShape() const override;
};

// Rounded at the ends of its longer side.
class CapsuleCollider : public Collider {
 public:
  Vec2 size{1, 2};

  ConvexShape WorldShape() const override;
};

class BoxCollider : public Collider {
 public:
  Vec2 size{1, 1};

  ConvexShape WorldShape() const override;
};

// A flat rectangle in its object's own plane, which only rays hit.
class RayTarget : public Component {
 public:
  Vec2 size{1, 1};
  std::uint32_t layer = 1;

  void Awake() override;
};

struct Contact {
  // The object that carries the other collider.
  Ref<Object> other;
  Ref<Collider> otherCollider;
  Ref<Collider> ownCollider;
  Vec2 point;
};

}  // namespace dusk
