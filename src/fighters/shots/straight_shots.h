// Shots that aim at nothing: they fly along their own x axis, straight or swaying.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace dusk {

// The hero's fly right; an enemy's fly left, mirrored.
class WaveLinearShot : public Component {
 public:
  void Start() override;
  void Update() override;

  float MoveSpeed = 5;
  bool isPlayer = false;
  bool notChangeScale = false;
  bool obj_NeedDestroy = false;  // It ends itself after two seconds.
};

// Flies left until it is well off the screen, and waits there for whoever made it to remove it.
class MoveLinearShot : public Component {
 public:
  static constexpr float Maxx = -20;

  void Update() override;

  float moveSpeed = 0;
};

// Heads for the other half of the field for two seconds. All such shots sway in step, by the game's clock.
class SinWaveShot : public Component {
 public:
  void Start() override;
  void Update() override;

  float MoveSpeed = 5;
  float frequency = 10;  // Radians a second.
  float magnitude = 15;

 private:
  Vec3 pos_{0}, vtMove_{0}, axis_{0};
};

}  // namespace dusk
