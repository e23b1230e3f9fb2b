/*
 * Keeps position, turn, scale and rectangle relative to the parent and derives world values from
 * them. Setters store the local value and call Invalidate, which marks the transform and its
 * descendants stale; Refresh rebuilds the world matrix when WorldMatrix is next asked for.
 * Rotation, WorldScale and ToLocal instead walk up the parents at each call.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/quaternion.hpp>

namespace dusk {

void Transform::SetLocalPosition(Vec3 position) {
  // position_ counts from the anchor point. With both anchors at (0, 0) in a 200 by 100 parent
  // whose pivot is its centre, that point is (-100, -50), so local (0, 0) is stored as (100, 50).
  position_ = position - Vec3(AnchorPoint(), 0);
  Invalidate();
}

void Transform::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Transform::Translate(Vec3 offset, Space space) {
  SetPosition(Position() + (space == Space::Self ? Rotation() * offset : offset));
}

void Transform::SetLocalRotation(const Quat& rotation) {
  // Unit length is what lets conjugate stand in for the inverse in SetRotation and ToLocal.
  rotation_ = glm::normalize(rotation);
  Invalidate();
}

Quat Transform::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

void Transform::SetRotation(const Quat& rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Transform::Rotate(Vec3 angles, Space space) {
  if (space == Space::Self) {
    SetLocalRotation(rotation_ * Euler(angles));
  } else {
    SetRotation(Euler(angles) * Rotation());
  }
}

void Transform::LookAt(Vec3 point) {
  const Vec3 to = point - Position();
  SetEulerAngles(Vec3(-std::atan2(to.y, std::hypot(to.x, to.z)), std::atan2(to.x, to.z), 0) * kRadToDeg);
}

void Transform::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  Invalidate();
}

Vec3 Transform::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

Vec3 Transform::ToLocal(Vec3 world) const {
  // Undoes move, turn and scale, the reverse of the order in Refresh: at position 10 with scale 2
  // and no turn, world x 14 reads (14 - 10) / 2 = 2.
  Vec3 point = (parent_ ? parent_->ToLocal(world) : world) - LocalPosition();
  if (rotation_.w != 1) point = glm::conjugate(rotation_) * point;
  for (int axis = 0; axis < 3; ++axis) point[axis] = scale_[axis] == 0 ? 0 : point[axis] / scale_[axis];
  return point;
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Invalidate();
}

void Transform::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Invalidate();
}

void Transform::SetAnchoredPosition(Vec2 position) {
  position_ = Vec3(position, position_.z);
  Invalidate();
}

void Transform::SetSizeDelta(Vec2 size) {
  sizeDelta_ = size;
  Invalidate();
}

Vec2 Transform::Size() const { return AnchorSpan() + sizeDelta_; }

void Transform::Stretch(Vec2 leftBottom, Vec2 rightTop) {
  SetAnchors({0, 0}, {1, 1});
  SetSizeDelta(-leftBottom - rightTop);
  // Needs the new sizeDelta_. Margins (10, 10) and (30, 10) with a centred pivot give a size delta
  // of (-40, -20) and a position of (-10, 0).
  SetAnchoredPosition(leftBottom + sizeDelta_ * pivot_);
}

Rect Transform::LocalRect() const {
  const Vec2 size = Size();
  return {-size * pivot_, size * (1.f - pivot_)};
}

Rect Transform::WorldRect() const {
  const Rect local = LocalRect();
  const auto corner = [this](float x, float y) { return Vec2(ToWorld({x, y, 0})); };
  const Vec2 first = corner(local.min.x, local.min.y);
  return Rect{first, first}
      .Including(corner(local.max.x, local.min.y))
      .Including(corner(local.min.x, local.max.y))
      .Including(corner(local.max.x, local.max.y));
}

// A stale transform has only stale descendants, so the walk stops at the first one.
void Transform::Invalidate() {
  if (isStale_) return;
  isStale_ = true;
  for (Transform* child : children_) child->Invalidate();
}

Vec2 Transform::AnchorPoint() const {
  if (!parent_) return {0, 0};
  return parent_->Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_);
}

Vec2 Transform::AnchorSpan() const {
  return parent_ && anchorMin_ != anchorMax_ ? parent_->Size() * (anchorMax_ - anchorMin_) : Vec2(0);
}

void Transform::Refresh() const {
  const glm::mat3 turn = glm::mat3_cast(rotation_);
  const Mat4 local(Vec4(turn[0] * scale_.x, 0), Vec4(turn[1] * scale_.y, 0), Vec4(turn[2] * scale_.z, 0),
                   Vec4(LocalPosition(), 1));
  // WorldMatrix freshens stale ancestors before this one is marked fresh, which keeps the rule
  // that Invalidate's early stop relies on.
  world_ = parent_ ? parent_->WorldMatrix() * local : local;
  isStale_ = false;
}

}  // namespace dusk
