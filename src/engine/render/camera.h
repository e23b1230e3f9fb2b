// The orthographic camera through which the world is seen. It looks along its object's z axis, normally from z = -10,
// so tilting it shifts and skews the world. Canvases do not follow it.
#pragma once

#include "engine/math.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"

namespace dusk {

constexpr float kViewHalfHeightUnits = 5;

class Camera : public Component {
 public:
  // The first enabled camera; none when the scene has none, and the world is then seen as from a camera at rest.
  static Ref<Camera> Main();

  float Aspect() const { return fixedAspect > 0 ? fixedAspect : Screen::Aspect(); }
  Vec2 ViewSize() const { return Vec2(Aspect(), 1) * (2 * orthographicSize); }

  // Screen points are logical pixels from the bottom left. `depth` is the distance in front of the camera.
  Vec3 ScreenToWorldPoint(Vec2 point, float depth = 0) const;
  Vec2 WorldToScreenPoint(Vec3 point) const;
  Ray ScreenPointToRay(Vec2 point) const;
  // From the world to a picture of that size; z becomes the distance in front of the camera.
  Mat4 WorldToPicture(Vec2 pixels) const;
  // The same for a camera of the usual size, at rest over the origin.
  static Mat4 RestingWorldToPicture(Vec2 pixels);

  float orthographicSize = kViewHalfHeightUnits;
  float fixedAspect = 0;  // 0 follows the screen
  Color backgroundColor{0.07f, 0.05f, 0.16f, 1};
};

}  // namespace dusk
