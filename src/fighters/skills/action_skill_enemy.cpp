// The spawner's side for the enemies.
#include "fighters/enemy/enemy_view.h"
#include "fighters/shots/infor_dame_skill.h"
#include "fighters/skills/action_skill.h"
#include "fighters/tags.h"
#include "match/game_view.h"
#include "services/ks_interface.h"

namespace dusk {
namespace {

constexpr float kPairSeconds = 0.75f;

void Arm(Ref<Object> shot, int percent, float power) { GiveDamage(shot, EnemyDamage(percent, power)); }

}  // namespace

// 150 percent of a power of 200 gives 300 at a difficulty factor of 1.
float EnemyDamage(int percent, float power) {
  return static_cast<float>(percent) * 0.01f * power * KS_Interface::Current->decDameBoss;
}

void ActionSkill::ActionSkillBoss(int index, Vec3 start, float seconds, Ref<EnemyView> enemy) {
  const Ref<Object> shot = Instantiate(lstSkillEnemy1.at(index), start);
  const std::string& tag = shot->tag;
  // The tag of the template decides which of the three percentages applies. A shot with some other
  // tag keeps the damage its carrier already has.
  if (tag == tags::kEnemySingle || tag == tags::kEnemyCarrier1) Arm(shot, gameView->EN_dameSkill1, enemy->Mana);
  if (tag == tags::kEnemyMulti) Arm(shot, gameView->EN_dameSkill2, enemy->Mana);
  if (tag == tags::kEnemySpecial || tag == tags::kEnemyCarrier3) Arm(shot, gameView->EN_dameSkill3, enemy->Mana);
  StartRoutine(IEDestroyObject(seconds, shot));
}

void ActionSkill::ActionSkillBoss_Down(int index, float interval, int count, Vec3 start, Ref<EnemyView> enemy) {
  // The power is read once, at the start, so a later change of it does not reach the rest of the
  // volley.
  StartRoutine(DownSkill(index, interval, count, start, enemy->Mana));
}

// It takes the enemy's power and not the enemy, whom the volley may outlast.
Routine ActionSkill::DownSkill(int index, float interval, int count, Vec3 start, float power) {
  for (int i = 0; i < count; ++i) {
    // The percentage, unlike the power, is read anew for each shot. No removal is scheduled here,
    // so these shots have to end by themselves.
    Arm(Instantiate(lstSkillEnemy1.at(index), start), gameView->EN_dameSkill2, power);
    co_await Seconds(interval);
  }
}

void ActionSkill::ActionSkill_BossPoints(int index, Vec3 first, Vec3 second, Ref<EnemyView> enemy) {
  for (const Vec3 start : {first, second}) {
    const Ref<Object> shot = Instantiate(lstSkillEnemy1.at(index), start, kNoRotation);
    // The third percentage applies here whatever the tag says.
    Arm(shot, gameView->EN_dameSkill3, enemy->Mana);
    StartRoutine(IEDestroyObject(kPairSeconds, shot));
  }
}

// The timer runs on the spawner, so a shot needs no behaviour of its own to be removed.
Routine ActionSkill::IEDestroyObject(float seconds, Ref<Object> object) {
  co_await Seconds(seconds);
  Destroy(object);
}

}  // namespace dusk
