// Components that fit a scene to the shape of the screen, once, when it begins. They tell shapes apart by the aspect
// written with two decimals: "1.78" is 16:9. One without a camera measures the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace dusk {

class Camera;

// Sorts the screen into the class by which the match and the menus choose their layouts.
class SetAspectRatio : public Component {
 public:
  static inline Ref<SetAspectRatio> current;

  // 1 is 4:3, 2 is 3:2, 3 is 16:10, 5 is 18:9 to 19:9, and 4 is 16:9 and every other shape.
  int setWindowAspectRatio();

  void Awake() override;
  void Start() override { setWindowAspectRatio(); }

  Ref<Camera> cam;
  int indexScreen = 0;  // 0 until it has started.
  std::string screenRatio;
};

// Chooses whether its object's canvas matches the screen's width (0) or height (1). An unlisted shape changes nothing.
class FixResolutionCanvas : public Component {
 public:
  void setWindowAspectRatio();

  void Awake() override { setWindowAspectRatio(); }

  Ref<Camera> MainCam;
  std::string screenRatio;
  // These keep the whole layout on screen.
  float WitdhOrHeightFactor43 = 0;
  float WitdhOrHeightFactor32 = 0;
  float WitdhOrHeightFactor1610 = 0;
  float WitdhOrHeightFactor169 = 1;
  float WitdhOrHeightFactor189 = 1;
  float WitdhOrHeightFactor199 = 1;
};

struct ObjectIPX {
  void ResetPosition() const;

  Ref<Object> objIPX;
  bool isRectransform = false;  // The offset is in canvas pixels, not world units.
  Vec3 offset{0, 0, 0};
};

// Moves objects in from the edges of a very long screen.
class SetIPX : public Component {
 public:
  void SetScreenIPX();

  void Start() override;

  Ref<Camera> mainCamera;
  std::vector<ObjectIPX> lstObjectIPX;
  std::string screenRatio;
};

// Stretches its object's sprite, which must begin at scale 1, over the main camera's view.
class ScaleBackground : public Component {
 public:
  void Start() override;
};

class CameraResize : public Component {};

}  // namespace dusk
