/*
 * Steers the dragon each frame in `Update` while two routines set its phases. `Appear` picks the
 * first aim point and nudges the dragon towards it, and `Leave` ends the wandering and tweens it
 * out. They share `target`, `currentSpeed` and `isOut`.
 */
#include "fighters/shots/dragon_skill_shot.h"

#include "core/sound/sound_manager.h"
#include "engine/anim/tween.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "fighters/shots/aim.h"
#include "match/game_view.h"

namespace dusk {
namespace {

constexpr float kWanderSeconds = 1.4f, kRetargetSeconds = 0.5f;
constexpr float kCloseEnoughUnits = 0.5f, kOvershootUnits = 4;
constexpr float kBossSecondsPerUnit = 0.02f, kHeroSecondsPerUnit = 0.05f;

}  // namespace

void DragonSkillShot::Start() {
  prey_ = isForBoss ? GameView::instance->thePlayer : aim::FirstEnemy();
  Self()->SetParent(nullptr, /*keepWorldPosition=*/true);
  // `Leave` needs the handle of `Appear` to stop it before the dive.
  StartRoutine(Leave(StartRoutine(Appear())));
  SoundManager::PlaySound(audioSource);
}

void DragonSkillShot::Update() {
  Object& self = Owner();
  self.Translate({currentSpeed * Time::Delta(), 0, 0});
  const float turn = DeltaAngle(self.Angle(), aim::Angle(self.Position(), target));
  // Each frame closes a share of the remaining angle: at rate 10, a frame of 0.02 seconds closes a
  // fifth. The clamp keeps a long frame from turning past the target.
  self.SetAngle(self.Angle() + turn * Clamp01(Time::Delta() * currentRotateSpeed));
  // From here on a new aim point would overwrite the exit point.
  if (isOut) return;
  timeToReachTarget -= Time::Delta();
  if (DistanceToTarget() < kCloseEnoughUnits || timeToReachTarget < 0) FindTarget();
}

void DragonSkillShot::FindTarget() {
  const Vec2 around = prey_ ? Vec2(prey_->Position()) : aim::View().Center() - Vec2(5, 0);
  target = {around.x + Random::Range(-3.26f, 2.5f), around.y + static_cast<float>(Random::Between(-4, 3)), 0};
  // The farther the point, the faster the flight: at `flySpeed` 3, a point 4 units away gives 12
  // units a second.
  currentSpeed = flySpeed * DistanceToTarget();
  timeToReachTarget = kRetargetSeconds;
}

float DragonSkillShot::DistanceToTarget() const { return glm::distance(Vec2(Owner().Position()), Vec2(target)); }

Routine DragonSkillShot::Appear() {
  co_await Seconds(0.01f);
  FindTarget();
  while (DistanceToTarget() > 0) {
    Self()->SetPosition(MoveTowards(Self()->Position(), target, currentSpeed * Time::Delta()));
    co_await Seconds(kRetargetSeconds);
  }
}

Routine DragonSkillShot::Leave(RoutineHandle appearing) {
  co_await Seconds(kWanderSeconds);
  isOut = true;
  // Its loop ends only at distance zero, so it would go on moving the dragon during the dive.
  appearing.Stop();
  target = ExitPoint();
  // Ten units take a boss's dragon 0.2 seconds and the hero's 0.5.
  const float seconds = DistanceToTarget() * (isForBoss ? kBossSecondsPerUnit : kHeroSecondsPerUnit);
  MoveTo(Self(), target, seconds).Ease(Ease::Linear).OnComplete(this, [this] { Destroy(Self()); });
}

// A fallen hero is only hidden, so there always is one to dive at or to come from.
Vec3 DragonSkillShot::ExitPoint() const {
  const Vec3 hero = GameView::instance->thePlayer->Position();
  if (isForBoss) return aim::LinePoint(Self()->Position(), hero, hero.x - kOvershootUnits);
  const Ref<Object> enemy = aim::FirstEnemy();
  // With no enemy left, the first enemy position of the field stands in for one.
  if (!enemy) return GameView::instance->lstPosEnemy.at(0) + Vec3(kOvershootUnits, 0, 0);
  // The line starts at the hero and not at the dragon, which may be anywhere round its prey by
  // now.
  return aim::LinePoint(hero, enemy->Position(), enemy->Position().x + kOvershootUnits);
}

}  // namespace dusk
