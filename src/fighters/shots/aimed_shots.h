// The hero's shots that do more than fly straight.
#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace dusk {

class Animator;
class CircleCollider;

// Flies to the right on a curve that first rises or dips. Its own animation starts it.
class SkillSingleNew : public Component {
 public:
  // Ids 1 to 4 rise ever higher, 5 to 8 dip ever lower, 0 flies level, and any other rises by `yMax`.
  void Skill(int id);
  void PlaySound();

  float Speed = 60;  // Curve time a second, once multiplied by the length of the frame in which the flight starts.
  float yMax = 0;

 private:
  Routine Fly(float rise);
};

// Hops to the middle of the field, swells, and darts through the first enemy.
class SkillNewTrack : public Component {
 public:
  void Start() override;

  Ref<CircleCollider> circleColl;  // Off until the launch.

 private:
  Routine Launch();
};

// Takes position, rears, and crosses the screen through the first enemy.
class DragonSingleSkill : public Component {
 public:
  static constexpr std::string_view kStrikeState = "skill_dragon";

  void Start() override;

  Ref<Animator> anim;
  float time_StartMove = 0, time_MoveSkill = 0;

 private:
  Routine Cross();
};

// A ball that grows in the hero's hands until the hero throws the skill object, its parent.
class KiBlastSkill : public Component {
 public:
  void Start() override;

  // Grows fast.
  void ScaleObject();
  void StartMove(Vec3 endPoint);

  float inc = 0.3f;  // The next size.
  float maxScale = 1;
  bool isForMorrin = false;  // It does not grow by itself.

 private:
  Routine Grow(float step);
};

}  // namespace dusk
