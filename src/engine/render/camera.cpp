/*
 * Finds the camera in use and maps points between the world and a picture's pixels. WorldToPicture
 * undoes the owner's position first, its rotation next, and scales last; ScreenToWorldPoint takes
 * the same steps backwards.
 */
#include "engine/render/camera.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/object.h"

namespace dusk {
namespace {

Mat4 Projection(Vec2 pixels, float halfHeight, float aspect) {
  // For 1920 x 1080 pixels, a half height of 5 and an aspect of 16:9 this is 108 pixels to a unit
  // on both axes, and the view's centre lands on (960, 540). Another aspect would stretch x alone.
  const Vec2 scale = pixels / (Vec2(aspect, 1) * (2 * halfHeight));
  return {Vec4(scale.x, 0, 0, 0), Vec4(0, scale.y, 0, 0), Vec4(0, 0, 1, 0), Vec4(pixels / 2.f, 0, 1)};
}

}  // namespace

Ref<Camera> Camera::Main() {
  // Asked for many times a frame, so the scene is searched only when the last answer no longer holds.
  static Ref<Camera> known;
  if (known && known->IsEnabled() && known->Owner().IsActive()) return known;
  known = nullptr;
  for (const Ref<Camera> camera : Object::FindAll<Camera>()) {
    if (!known && camera->IsEnabled()) known = camera;
  }
  return known;
}

Mat4 Camera::WorldToPicture(Vec2 pixels) const {
  const Mat4 unturn = glm::mat4_cast(glm::conjugate(Owner().Rotation()));
  return Projection(pixels, orthographicSize, Aspect()) * glm::translate(unturn, -Owner().Position());
}

Mat4 Camera::RestingWorldToPicture(Vec2 pixels) { return Projection(pixels, kViewHalfHeightUnits, Screen::Aspect()); }

Vec3 Camera::ScreenToWorldPoint(Vec2 point, float depth) const {
  return Owner().Position() + Owner().Rotation() * Vec3((point / Screen::Size() - 0.5f) * ViewSize(), depth);
}

Vec2 Camera::WorldToScreenPoint(Vec3 point) const {
  return Vec2(TransformPoint(WorldToPicture(Screen::Size()), point));
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  return {ScreenToWorldPoint(point), Owner().Rotation() * Vec3(0, 0, 1)};
}

}  // namespace dusk
