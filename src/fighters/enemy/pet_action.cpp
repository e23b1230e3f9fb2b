/*
 * Moves a pet towards an anchor on its master and plays its attack at fixed intervals. StartAttack
 * has to come first: it stores the anchor, lets FixedUpdate move the pet and starts the Attack
 * routine, whose animation calls back to spawn each shot.
 */
#include "fighters/enemy/pet_action.h"

#include "core/sound/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/time/time.h"
#include "fighters/enemy/enemy_view.h"
#include "fighters/shots/infor_dame_skill.h"
#include "fighters/skills/action_skill.h"
#include "match/game_view.h"

namespace dusk {
namespace {

constexpr float kFirstWaitSeconds = 10;
constexpr float kFollowUnitsPerSecond = 6;

}  // namespace

void PetAction::Start() { gameView = GameView::instance; }

void PetAction::FixedUpdate() {
  if (!isStarted || !posEnemy) return;
  Owner().SetPosition(MoveTowards(Owner().Position(), posEnemy->Position(), kFollowUnitsPerSecond * Time::Delta()));
}

void PetAction::StartAttack(Ref<EnemyView> master) {
  // Fetched here as well, so the order of Start and StartAttack does not matter.
  gameView = GameView::instance;
  posEnemy = master->pos_Pet;
  isStarted = true;
  StartRoutine(Attack());
}

Routine PetAction::Attack() {
  co_await Seconds(kFirstWaitSeconds);
  // Counts in floats, so a fraction rounds up: 2.5 gives three attacks.
  for (float made = 0; made < _timesAttack; ++made) {
    anim->Play(str_Attack);
    co_await Seconds(_timeRepeatAttack);
  }
}

void PetAction::StartSkill() {
  SoundManager::PlaySound(audioSource);
  const Ref<Object> shot = Instantiate(gameView->actionSkill->lstSkillEnemy1.at(idSkill), posStart_Skill->Position());
  GiveDamage(shot, gameView->EN_dameSkill3 * 0.01f * gameView->maxManaEnemy);
  Destroy(shot, _timeDestroySkill);
}

void PetAction::BackIdle() { anim->Play(str_Idle); }

}  // namespace dusk
