/*
 * Plays out an enemy's skills in two stages joined by animation events. HandlerSkill sets the
 * flags and charge effects and starts a routine that switches to the strike animation after a
 * delay. The events of that animation come back through HandleEvent, which fires the shots, and
 * "to_idle" then takes back the flags, the veil and the hand effect. Where a shot starts is looked
 * up in a table by skill and kind; what it launches comes from the enemy's own skill list. No
 * timer here ends a skill, so the strike animations have to send "to_idle".
 */
#include "fighters/enemy/handler_enemy.h"

#include "core/sound/sound_banks.h"
#include "engine/anim/skeleton.h"
#include "fighters/enemy/enemy_id.h"
#include "fighters/enemy/enemy_sounds.h"
#include "fighters/enemy/enemy_view.h"
#include "fighters/shots/aim.h"
#include "fighters/skills/action_skill.h"
#include "match/camera_shake.h"
#include "match/game_manager.h"
#include "match/game_view.h"

namespace dusk {
namespace {

using namespace EnemyId;

constexpr float kWindUpSeconds = 1, kChargeSeconds = 0.8f, kRepeatSeconds = 0.6f;
constexpr int kFirstChargeEffect = 0, kThirdChargeEffect = 1;  // children of `posCenterHand`
// Fits every kind. As the search stops at the first fit, such a row has to stand after the rows
// that name a kind for the same skill.
constexpr int kAnyKind = -1;

enum class From { Centre, Hand, Aura, Sky };

// One row of the table below: the anchor a shot leaves from and an offset that is simply added to
// its position, so turning the anchor does not turn the offset.
struct Launch {
  int skill, kind;
  From from;
  Vec2 offset{0, 0};
};

// The first row that fits holds; without one a shot leaves from the hand.
constexpr Launch kLaunches[] = {
    {0, kAnvilOx, From::Centre, {-2.5f, -0.3f}},
    {0, kTusker, From::Centre, {-1, -0.3f}},
    {0, kNoonEye, From::Centre, {-2.2f, 0.5f}},
    {0, kHundredHooks, From::Hand, {-1, 0.3f}},
    {1, kFurnaceKing, From::Centre},
    {1, kSiegePagoda, From::Centre},
    {1, kAshfallMoth, From::Sky, {0, 8}},
    {1, kChandler, From::Sky, {0, 8}},
    {2, kGloomwing, From::Centre},
    {2, kHoodViper, From::Centre},
    {2, kReedLancer, From::Centre},
    {2, kCinderEel, From::Centre, {-1.6f, 0.5f}},
    {2, kKilnGolem, From::Centre, {-0.4f, 0.6f}},
    {2, kRivalTarok, From::Centre, {-1.48f, -0.6f}},
    {2, kFurnaceKing, From::Hand, {-1.48f, -0.6f}},
    {2, kEclipseSovereign, From::Hand, {-1.48f, -0.6f}},
    {2, kSiegePagoda, From::Aura},
    {2, kMoonReaper, From::Hand, {0.3f, 0.2f}},
    {2, kNightWyrm, From::Hand, {-0.6f, 0.4f}},
    {2, kAnyKind, From::Centre, {-1.48f, 0}},
};

// Sky ignores the enemy: x is 0 and y the middle of the view, so the offset {0, 8} puts the start
// 8 units above that middle. Aura reads `eff_skill_boss`, so a row may use it only for a kind that
// has this object.
Vec3 PlaceOf(From from, const EnemyView& enemy) {
  if (from == From::Sky) return {0, aim::View().Center().y, 0};
  if (from == From::Aura) return enemy.eff_skill_boss->Position();
  return (from == From::Centre ? enemy.posCenterHand : enemy.posHandSkill)->Position();
}

const CoreSkill& SkillOf(const EnemyView& enemy, int skill) { return enemy.enemy.lstSkill.at(skill).coreSkill; }

}  // namespace

void HandlerEnemy::Start() {
  enemyView = Self()->Get<EnemyView>();
  enemyView->skeleton->OnEvent(this, [this](const std::string& event) { HandleEvent(event); });
}

void HandlerEnemy::HandlerSkill(int index) {
  EnemyView& enemy = *enemyView;
  switch (index) {
    case 0:
      // This kind shows its first skill as a looping charge under a veil and leaves both skill
      // flags alone; for the others the flags and the hand effect mark the wind-up.
      if (enemy.ID == kRestless) {
        enemy.ChangeAnimation(EnemyView::kCharge, true);
        enemy.posCenterHand->Child(kFirstChargeEffect)->SetActive(true);
        enemy.camShake->ShowVeil(true);
      } else {
        enemy.isUseSkillSpecial = enemy.isSkill = true;
        enemy.ActiveEffHand(true);
      }
      StartRoutine(IEDeplayChangeAnim(kWindUpSeconds, EnemyView::kSkill1, 1));
      break;
    case 1:
      if (enemy.ID == kAshCutter) enemy.isUseSkillSpecial = true;
      enemy.isSkill = true;
      enemy.ActiveEffHand(true);
      // The strike is played `countAction` times: with 3, it starts 1, 1.6 and 2.2 seconds after
      // the call. Each run that reaches "attack_2" fires again, and a count of 0 never starts the
      // animation.
      StartRoutine(IEDeplayChangeAnim(kWindUpSeconds, EnemyView::kSkill2, SkillOf(enemy, 1).countAction));
      break;
    case 2:
      enemy.ChangeAnimation(EnemyView::kCharge, true);
      enemy.ActiveEffHand(true);
      if (enemy.ID == kNoonEye) enemy.posCenterHand->Child(kThirdChargeEffect)->SetActive(true);
      if (HasAura(enemy.ID)) enemy.eff_skill_boss->SetActive(true);
      enemy.isUseSkillSpecial = true;
      StartRoutine(IEDeplayChangeAnim(kChargeSeconds, EnemyView::kSkill3, 1));
      break;
    // An index without a skill leaves here, before the wind-up sound.
    default: return;
  }
  PlayEffect(EnemySound::kWindUp);
}

Routine HandlerEnemy::IEDeplayChangeAnim(float seconds, int animation, int repeats) {
  co_await Seconds(seconds);
  for (int i = 0; i < repeats; ++i) {
    enemyView->ChangeAnimation(animation, false);
    co_await Seconds(kRepeatSeconds);
  }
}

void HandlerEnemy::HandleEvent(std::string_view event) {
  if (event == "to_idle") EndSkill();
  if (event == "attack_1") FireFirst();
  if (event == "attack_2") FireSecond();
  if (event == "attack_3") FireThird();
  if (event == "to_regenhealth") Regenerate();
}

Vec3 HandlerEnemy::LaunchPoint(int skill) const {
  // For skill 2, kSiegePagoda meets its Aura row first, while a kind without a row of its own
  // falls through to the kAnyKind row at the end. Skills 0 and 1 have no such row, so there an
  // unlisted kind uses the bare hand position.
  for (const Launch& launch : kLaunches) {
    if (launch.skill != skill || (launch.kind != enemyView->ID && launch.kind != kAnyKind)) continue;
    return PlaceOf(launch.from, *enemyView) + Vec3(launch.offset, 0);
  }
  return PlaceOf(From::Hand, *enemyView);
}

void HandlerEnemy::FireAimed(int skill) {
  const CoreSkill& core = SkillOf(*enemyView, skill);
  enemyView->gameView->actionSkill->ActionSkillBoss(core.indexSkill, LaunchPoint(skill), core.timeDir, enemyView);
}

void HandlerEnemy::FireFirst() {
  if (enemyView->ID == kAnvilOx) enemyView->camShake->ShakeCamera(6, 2);
  PlayEffect(EnemySound::kSkill1);
  FireAimed(0);
}

void HandlerEnemy::FireSecond() {
  PlayEffect(EnemySound::kSkill2);
  const CoreSkill& core = SkillOf(*enemyView, 1);
  // The skill's group chooses the launch. A volley takes its size from the kind, not from the
  // skill's data, and a group that is neither of these two fires nothing although the sound has
  // played.
  if (core.idGroup == kAimed) FireAimed(1);
  if (core.idGroup == kFallingVolley) {
    enemyView->gameView->actionSkill->ActionSkillBoss_Down(core.indexSkill, core.timeDelay, VolleySize(enemyView->ID),
                                                           LaunchPoint(1), enemyView);
  }
}

void HandlerEnemy::FireThird() {
  EnemyView& enemy = *enemyView;
  if (enemy.ID == kBellWarden || enemy.ID == kNoonEye) enemy.posCenterHand->Child(kThirdChargeEffect)->SetActive(false);
  // The same test as in HandlerSkill, so an aura lit there goes out here. It is only hidden, not
  // destroyed, because its position is still read below by the pair and by the Aura row.
  if (HasAura(enemy.ID)) enemy.eff_skill_boss->SetActive(false);
  PlayEffect(EnemySound::kSkill3);
  const CoreSkill& core = SkillOf(enemy, 2);
  if (core.idGroup == kAimed) FireAimed(2);
  if (core.idGroup == kPair) {
    enemy.gameView->actionSkill->ActionSkill_BossPoints(core.indexSkill, PlaceOf(From::Centre, enemy),
                                                        PlaceOf(From::Aura, enemy), enemyView);
  }
}

// A kind's health grows from level to level, so the first skill of a kind that regenerates gives the share of its
// starting health that it wins back, in percent.
void HandlerEnemy::Regenerate() {
  EnemyView& enemy = *enemyView;
  Destroy(Instantiate(enemy.gameView->actionSkill->eff_RegenHealth, Self()->Position() - Vec3(0, 1, 0)), 1);
  PlayEffect(EnemySound::kSkill3);
  // The share is cut down to a whole number: 10 percent of 333 gives back 33, and a share below 1
  // gives back nothing.
  enemy.RegainHealth(std::trunc(enemy.healthDefault * SkillOf(enemy, 0).dame / 100));
}

// Resets the veil, the hand effect and both flags whichever skill ran, so it also serves skills
// that set only some of them. The aura is not among them; FireThird hides it.
void HandlerEnemy::EndSkill() {
  enemyView->camShake->ShowVeil(false);
  enemyView->ChangeAnimation(EnemyView::kIdleAfterSkill, true);
  enemyView->ActiveEffHand(false);
  enemyView->isUseSkillSpecial = enemyView->isSkill = false;
}

void HandlerEnemy::PlayEffect(int clip) const { GameManager::instance->soundEffectEnemy->PlaySound(clip); }

}  // namespace dusk
