// Where an object is: a 3D position, rotation and scale inside its parent, and a rectangle for the canvas.
//
// The rectangle hangs from anchors, given as fractions of the parent's rectangle. An object of the world has an empty
// rectangle, so for its children the anchored position simply is the local position.
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/scene/ref.h"

namespace dusk {

enum class Space { Self, World };

class Transform : public Entity {
 public:
  Vec3 LocalPosition() const { return position_ + Vec3(AnchorPoint(), 0); }
  void SetLocalPosition(Vec3 position);
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  void SetPosition(Vec3 position);
  void Translate(Vec3 offset, Space space = Space::Self);

  const Quat& LocalRotation() const { return rotation_; }
  void SetLocalRotation(const Quat& rotation);
  Quat Rotation() const;
  void SetRotation(const Quat& rotation);
  void Rotate(Vec3 angles, Space space = Space::Self);
  Vec3 LocalEulerAngles() const { return EulerOf(rotation_); }
  void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
  Vec3 EulerAngles() const { return EulerOf(Rotation()); }
  void SetEulerAngles(Vec3 angles) { SetRotation(Euler(angles)); }
  // The local turn in the plane of the screen.
  float Angle() const { return LocalEulerAngles().z; }
  void SetAngle(float angle) { SetLocalRotation(RotationZ(angle)); }
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  // Turns the object's +z toward a world point.
  void LookAt(Vec3 point);

  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  // The product of all scales from the root down.
  Vec3 WorldScale() const;

  const Mat4& WorldMatrix() const {
    if (isStale_) Refresh();
    return world_;
  }
  Vec3 ToWorld(Vec3 local) const { return TransformPoint(WorldMatrix(), local); }
  // An axis scaled to nothing reads 0.
  Vec3 ToLocal(Vec3 world) const;

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  // The pivot's offset from its anchors.
  Vec2 AnchoredPosition() const { return Vec2(position_); }
  void SetAnchoredPosition(Vec2 position);
  // How much larger the rectangle is than the span of its anchors.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 size);
  Vec2 Size() const;
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  // Fills the parent, less a margin at the left and bottom and one at the right and top.
  void Stretch(Vec2 leftBottom = {0, 0}, Vec2 rightTop = {0, 0});
  // The rectangle in the object's own space, whose origin is the pivot.
  Rect LocalRect() const;
  // The smallest upright rectangle of the world that holds it.
  Rect WorldRect() const;

 protected:
  void Invalidate();

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

 private:
  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  void Refresh() const;

  Vec3 position_{0, 0, 0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1, 1, 1};
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{0, 0};
  mutable Mat4 world_{1};
  mutable bool isStale_ = true;
};

}  // namespace dusk
