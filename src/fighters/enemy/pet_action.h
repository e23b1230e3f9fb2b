// The Drake Caller's pet. It follows its master and, after a first wait, spits a set number of shots.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace dusk {

class Animator;
class AudioSource;
class EnemyView;
class GameView;

class PetAction : public Component {
 public:
  void Start() override;
  void FixedUpdate() override;

  void StartAttack(Ref<EnemyView> master);
  // Events of its attack animation.
  void StartSkill();
  void BackIdle();

  // Set by the template.
  float _timesAttack = 0;
  float _timeRepeatAttack = 0, _timeDestroySkill = 0;  // Seconds.
  int idSkill = 0;                                     // In the spawner's enemy list.
  Ref<Object> posStart_Skill;
  Ref<Animator> anim;
  Ref<AudioSource> audioSource;
  std::string str_Idle, str_Attack;

  Ref<GameView> gameView;
  Ref<Object> posEnemy;
  bool isStarted = false;

 private:
  Routine Attack();
};

}  // namespace dusk
