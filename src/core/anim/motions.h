// Small components that keep their object moving, or put it away, by themselves.
#pragma once

#include "engine/scene/object.h"

namespace dusk {

// Replays its object's authored tween on a fixed period.
class AutoTweenAnimation : public Component {
 public:
  void RunTweenAnim();

  void Start() override;

  float TimeDelay = 0;
  float TimeRate = 1;
};

// Bobs a widget up and down for ever.
class EffectMoveUI : public Component {
 public:
  void Start() override;

  float AddAnchorPosY = 9;
  float timeMove = 1;
};

// Hides its object a fixed time after each activation.
class AutoOffGameObject : public Component {
 public:
  void Close() { Self()->SetActive(false); }

  void OnEnable() override;

  float TimeToLive = 2;
};

// Hides its object when a fade says that it has ended.
class FadeUIManager : public Component {
 public:
  void EndFadeOut() { Self()->SetActive(false); }
};

class MenuVisibilityCtrl : public Component {};

// Spins its object about one axis. When stopped, it can hold the object at rest.
class Rotates : public Component {
 public:
  enum class Axis { X, Y, Z };

  void RunRotate() { ISROTATE = true; }
  void StopRotate() { ISROTATE = false; }
  virtual void ChangeDirection() { speedRotate = -speedRotate; }
  virtual void SetSpeed(float degreesPerSecond) { speedRotate = degreesPerSecond; }
  virtual void ResetRotation() { Self()->SetLocalRotation(kNoRotation); }
  virtual void SetAxisRotate(Axis about);

  void FixedUpdate() override;

  bool ISROTATE = false;
  bool IsResetRotation = true;
  Axis axis = Axis::Z;
  Space rotationSpace = Space::Self;
  float speedRotate = -800;  // Degrees a second.
  Vec3 curRotationSpeed{0, 0, 0};
};

// Turns its object in the plane of the screen, whatever its parent does.
class RotationObject : public Component {
 public:
  explicit RotationObject(int degreesPerSecond = 0, int direction = 1) : speedMore(degreesPerSecond), dir(direction) {}

  void Start() override { angle = Self()->EulerAngles(); }
  void Update() override;

  bool isPauseRotation = false;
  Vec3 angle{0, 0, 0};
  int speedMore;
  int dir;  // 1 is counter-clockwise.
};

}  // namespace dusk
