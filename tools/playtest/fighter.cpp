/*
 * Plays the hero through buttons, keys and touches on the screen. Each turn takes note of the
 * threats, moves a steering finger to the cheapest place, does at most one other thing, such as
 * using a bean, transforming or attacking, and then lets the game play on for the length of a
 * turn. The steering finger stays down from one turn to the next, so `isSteering_` and `finger_`
 * must keep telling whether and where it rests. While the guide runs, `FollowGuide` takes the
 * place of all this.
 */
#include "playtest/fighter.h"

#include "engine/anim/tween.h"
#include "engine/render/camera.h"
#include "fighters/enemy/enemy_view.h"
#include "fighters/hero/handler_player.h"
#include "fighters/hero/player_view.h"
#include "match/buttons/button_manager.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "playtest/hand.h"
#include "playtest/session.h"

namespace dusk::playtest {
namespace {

constexpr int kSteeringFinger = 1;
constexpr float kStandX = -4.5f;
constexpr float kPlacesX[] = {kStandX, -2.6f, -6};
constexpr float kPlaceStepUnits = 0.4f;
constexpr float kInLineUnits = 1;
// With 1000 at most, a bean is used below 350 and a fighter of the Everything style goes in to
// strike only above 700.
constexpr float kBeanHealthShare = 0.35f, kMeleeHealthShare = 0.7f;

// What counts against a place, beside each unit by which it is out of line with the target.
constexpr float kDangerCost = 20, kWalkCost = 0.15f, kOffPostCost = 0.3f;

const std::string kTransformButton = "ButtonTransform.HandlerSkill";

Vec2 PlaceOf(const Component& fighter) { return fighter.Owner().Position(); }

// Goes by tweens alone: an enemy that is moved in another way counts as standing still.
bool IsMoving(const EnemyView& enemy) { return Tweens::IsTweening(enemy.Self()); }

bool IsInLine(const PlayerView& hero, const EnemyView& enemy) {
  return std::abs(PlaceOf(hero).y - PlaceOf(enemy).y) < kInLineUnits;
}

bool IsBusy(const PlayerView& hero) {
  return hero.isSpecialSkill || hero.isFinalSkill || hero.isTransform || hero.isAttackMelee || hero.isNormalSkill;
}

}  // namespace

void Fighter::TakeTurn() {
  const GameManager& manager = *view_.gameManager;
  // Done in each turn, even an idle one, so what `Danger` says later in the turn rests on a fresh
  // look.
  threats_.Watch();
  if (style_ == FightStyle::Idle || !manager.IsFighting() || view_.isChangeMap) {
    LetGo();
  } else if (manager.isNewTutorial || manager.isTut_Transform) {
    FollowGuide();
  } else {
    const Ref<EnemyView> target = Target();
    // Steering comes before the rest and does not depend on it, so the hero goes on dodging while
    // it is busy. The bean is tried before the busy check for a like reason: it need not wait for
    // an attack to end.
    Steer(BestPlace(target));
    if (manager.freebeans > 0 && view_.Health < view_.MaxHealth * kBeanHealthShare) {
      Tap(session_, "ButtonManager.OnClickUseBeans", 0);
    } else if (IsBusy(*view_.playerView)) {
      // Nothing can begin now.
    } else if (Bar().btn_Transform->isActived) {
      Tap(session_, kTransformButton, 0);
    } else if (target) {
      Attack(*target);
    }
  }
  session_.Play(reflexes_.turnSeconds);
}

void Fighter::LetGo() {
  // Does nothing when the finger is already up, so it may be called in each turn.
  if (std::exchange(isSteering_, false)) FingerUp(finger_, kSteeringFinger);
}

// The first enemy that can be hit, which is also the one that aimed shots go for.
Ref<EnemyView> Fighter::Target() const {
  for (const Ref<EnemyView> enemy : view_.obj_LstEnemy->GetAllInChildren<EnemyView>()) {
    // Only the right edge is looked at, with the camera's middle taken as 0: in a view 18 wide,
    // enemies at 9 or beyond are passed over.
    const bool isOnScreen = PlaceOf(*enemy).x < view_.cam->ViewSize().x / 2;
    if (isOnScreen && enemy->_coll && enemy->_coll->IsEnabled()) return enemy;
  }
  return nullptr;
}

float Fighter::Danger(Vec2 goal) const {
  const PlayerView& hero = *view_.playerView;
  return threats_.Danger(PlaceOf(hero), goal, 60 / hero.speed_Move);
}

// Tries rows 0.4 apart in three columns. With no danger and the target 2 above a hero at its post,
// staying in that row costs 2 and going to the target's row only 2 * 0.15 = 0.3, so it goes. A
// danger of 0.5 adds 10 and outweighs both. Without a target the middle row counts as in line.
Vec2 Fighter::BestPlace(Ref<EnemyView> target) const {
  const Vec2 now = PlaceOf(*view_.playerView);
  const float lineY = target ? PlaceOf(*target).y : 0;
  Vec2 best = now;
  float lowest = std::numeric_limits<float>::infinity();
  for (const float x : kPlacesX) {
    for (float y = view_.yMin; y <= view_.yMax; y += kPlaceStepUnits) {
      const float cost = Danger({x, y}) * kDangerCost + std::abs(y - lineY) + glm::distance(now, {x, y}) * kWalkCost +
                         std::abs(x - kStandX) * kOffPostCost;
      if (cost >= lowest) continue;
      lowest = cost;
      best = {x, y};
    }
  }
  return best;
}

void Fighter::Steer(Vec2 goal) {
  // The first call puts the finger down and later ones move the same finger, until `LetGo` lifts
  // it.
  finger_ = view_.cam->WorldToScreenPoint(Vec3(goal, 0));
  (std::exchange(isSteering_, true) ? FingerMove : FingerDown)(finger_, kSteeringFinger);
}

void Fighter::Attack(const EnemyView& target) {
  const bool usesKi = style_ != FightStyle::Melee;
  // A special that was fired is the whole attack of this turn.
  if (usesKi && UseSpecial(target)) return;
  // A fighter with ki leaves out the blow while its plain shots do enough; one of the Melee style
  // has no other way.
  if (DaresMelee() && HasOpening(target) && !(usesKi && DoShotsTell())) {
    Strike(target);
  } else if (usesKi && IsInLine(*view_.playerView, target)) {
    Shoot();
  }
}

bool Fighter::DaresMelee() const {
  const bool isFit = view_.Health > view_.MaxHealth * kMeleeHealthShare;
  return style_ == FightStyle::Melee || (style_ == FightStyle::Everything && isFit);
}

bool Fighter::IsLull() const {
  const auto windsUp = [](Ref<EnemyView> enemy) { return enemy->isSkill || enemy->isUseSkillSpecial; };
  if (reflexes_.heedsWindUps && std::ranges::any_of(view_.obj_LstEnemy->GetAllInChildren<EnemyView>(), windsUp))
    return false;
  // Any danger at all where the hero stands ends the lull.
  return Danger(PlaceOf(*view_.playerView)) == 0;
}

// A dash goes to where the enemy was, and the hero cannot dodge until it is back where it began.
bool Fighter::HasOpening(const EnemyView& target) const {
  // A moving target is ruled out even under a shield, since the dash would miss it. The shield
  // only makes the threats at both ends of the dash not matter.
  if (IsMoving(target)) return false;
  if (view_.playerView->isShield) return true;
  const Vec2 there = PlaceOf(target);
  return IsLull() && threats_.Danger(there, there, 1) == 0;
}

bool Fighter::CanPay(Ref<ButtonSkillBase> button) const {
  return button->isActived && view_.Mana >= view_.playerView->handlerPlayer->KiNeeded(button->indexSkill);
}

// Plain shots grow more slowly than the hero does, so late in the game they are only something to do between blows.
bool Fighter::DoShotsTell() const {
  const HandlerPlayer& handler = *view_.playerView->handlerPlayer;
  const float damage = handler.SingleDamage(handler.GetPow(view_.character.id));
  // If the melee share comes to 100, a shot has to do more than 50, and there must be ki for it.
  return CanPay(Bar().btn_SingleSkill) && damage > handler.ShareOfKi(handler.dameSkillMelee) / 2;
}

bool Fighter::UseSpecial(const EnemyView& target) {
  const PlayerView& hero = *view_.playerView;
  // The first special roots the hero without protecting it, and does not follow its target.
  const bool canStand = IsInLine(hero, target) && !IsMoving(target) && (hero.isShield || IsLull());
  // In order of preference: the first that is timely, affordable and not wasted is fired.
  const std::tuple<Ref<ButtonSkillBase>, KeyCode, bool> specials[] = {
      {Bar().btn_SpecialFinal, KeyCode::R, true},
      {Bar().btn_SpecialSkill_2, KeyCode::E, true},
      {Bar().btn_SpecialSkill_1, KeyCode::Q, canStand},
  };
  for (const auto& [button, key, isTimely] : specials) {
    const bool hasCheaperWay = DaresMelee() || DoShotsTell();
    // With 200 health left among the enemies, a special that needs 300 ki is saved, but only if
    // blows or plain shots can finish the fight.
    const bool isOverkill = hasCheaperWay && view_.HealthEnemy < hero.handlerPlayer->KiNeeded(button->indexSkill);
    if (!isTimely || isOverkill || !CanPay(button)) continue;
    PressKey(key);
    return true;
  }
  return false;
}

void Fighter::Shoot() {
  const bool canSingle = CanPay(Bar().btn_SingleSkill);
  // When both can be paid they take turns, the single shot on odd counts and the multiple one on
  // even counts. When only one can be paid it is used, and the count stands still.
  if (CanPay(Bar().btn_SkillMulti) && (!canSingle || ++shotsFired_ % 2 == 0)) {
    PressKey(KeyCode::Space);
  } else if (canSingle) {
    PressKey(KeyCode::W);
  }
}

const ButtonManager& Fighter::Bar() const { return *view_.gameManager->btnManager; }

void Fighter::Strike(const EnemyView& target) {
  Press(session_, view_.cam->WorldToScreenPoint(target.Owner().Position()));
}

// The first-match guide asks for a move, a melee attack and a transformation, between pages of text.
void Fighter::FollowGuide() {
  // The guide's steps use presses of their own, so the steering finger is lifted first.
  LetGo();
  // Closing a page of text is all that is done in that turn.
  if (Tap(session_, "GuideTutorialInGame.OnClickNextGuide", 0)) return;
  if (view_.gameManager->isTut_Transform) {
    Tap(session_, kTransformButton, 0);
  } else if (!view_.gameManager->nextTutorial) {
    // Held for 0.3 seconds at a point behind and above the post, as the move that the guide asks
    // for. Once `nextTutorial` is set, the blow follows.
    Press(session_, view_.cam->WorldToScreenPoint({kStandX - 1, 2, 0}), 0.3);
  } else if (const Ref<EnemyView> target = Target()) {
    Strike(*target);
  }
}

}  // namespace dusk::playtest
