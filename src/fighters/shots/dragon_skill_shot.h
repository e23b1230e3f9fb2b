// A dragon that weaves round its prey for a while and then dives through it. The hero's hunts the first enemy, a
// boss's hunts the hero.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace dusk {

class AudioSource;

class DragonSkillShot : public Component {
 public:
  void Start() override;
  void Update() override;

  bool isForBoss = false;
  Ref<AudioSource> audioSource;
  float flySpeed = 3;  // Times the distance to each new aim point.
  float currentRotateSpeed = 10;

  Vec3 target{0, 0, 0};
  float currentSpeed = 0;
  float timeToReachTarget = 0;
  bool isOut = false;  // The dive has begun.

 private:
  void FindTarget();
  float DistanceToTarget() const;
  Vec3 ExitPoint() const;
  Routine Appear();
  Routine Leave(RoutineHandle appearing);

  Ref<Object> prey_;
};

}  // namespace dusk
