/*
 * Compares the damage on the two carriers at contact, shows a spark and removes the loser whole,
 * parent included.
 */
#include "fighters/shots/skill_collisio_control.h"

#include "engine/physics/collider.h"
#include "fighters/shots/infor_dame_skill.h"
#include "fighters/skills/action_skill.h"
#include "match/game_view.h"

namespace dusk {

void SkillCollisioControl::OnContact(const Contact& contact) {
  constexpr float kSparkSeconds = 0.5f;
  const auto theirs = contact.other->Get<InforDameSkill>();
  const auto ours = Self()->Get<InforDameSkill>();
  // Contacts with anything but an enemy's shot end here, without a spark.
  if (!theirs || theirs->isForPlayer || !ours) return;

  const Template& spark = GameView::instance->actionSkill->lstHit_EnemyByTarok.at(kEnemyHitPlain);
  Destroy(Instantiate(spark, {contact.point, 0}), kSparkSeconds);
  if (theirs->damage <= ours->damage) Destroy(WholeShot(contact.other));
  // Both tests include equality: 10 against 10 ends both shots, 10 against 12 only ours.
  if (theirs->damage >= ours->damage) Spend();
}

void SkillCollisioControl::Spend() {
  if (isPooling) {
    Pool::Recycle(WholeShot(Self()));
  } else {
    Destroy(WholeShot(Self()));
  }
}

}  // namespace dusk
