// Carries out an enemy's skills. Starting one shows the wind-up and plays its animation; the animation's events then
// launch the shots and end the skill.
#pragma once

#include <string_view>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace dusk {

class EnemyView;

class HandlerEnemy : public Component {
 public:
  void Start() override;

  // Skills count from 0.
  void HandlerSkill(int index);
  void HandleEvent(std::string_view event);
  Vec3 LaunchPoint(int skill) const;

  Ref<EnemyView> enemyView;

 private:
  Routine IEDeplayChangeAnim(float seconds, int animation, int repeats);
  void FireAimed(int skill);
  void FireFirst();
  void FireSecond();
  void FireThird();
  void Regenerate();
  void EndSkill();
  void PlayEffect(int clip) const;
};

}  // namespace dusk
