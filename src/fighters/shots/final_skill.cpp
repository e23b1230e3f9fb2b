/*
 * Runs the hero's dashes as one timed routine, while `Update` turns the ring independently of it.
 * Each dash is a tween whose end calls `Fire`, and the routine waits out a fixed beat before the
 * next. The whole takes about 0.5 + 5 × 0.65 + 0.2 = 3.95 seconds.
 */
#include "fighters/shots/final_skill.h"

#include "core/sound/sound_manager.h"
#include "engine/anim/skeleton_ghost.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "fighters/hero/player_view.h"
#include "fighters/shots/aim.h"
#include "match/game_view.h"

namespace dusk {
namespace {

constexpr int kDashCount = 5;
constexpr float kOpeningSeconds = 0.5f, kDashSeconds = 0.1f, kBeatSeconds = 0.65f, kClosingSeconds = 0.2f;
constexpr float kShotSeconds = 0.6f;
constexpr float kBehindRingUnits = 0.5f, kReachUnits = 3;
constexpr Vec3 kMuzzle{0.5f, 0.5f, 0};

}  // namespace

void FinalSkill::Start() { StartRoutine(Dashes()); }

void FinalSkill::Update() {
  if (!isStartFight) Self()->Rotate({0, 0, Time::Delta() * static_cast<float>(speedMore * dir)});
}

Routine FinalSkill::Dashes() {
  co_await Seconds(kOpeningSeconds);
  const Ref<PlayerView> hero = GameView::instance->playerView;
  // Chosen once for all five dashes; `Fire` checks again that it still exists.
  const Ref<Object> target = aim::FirstEnemy();
  for (int i = 0; i < kDashCount; ++i) {
    const Vec3 point{Self()->Position().x - kBehindRingUnits, Random::Range(-kReachUnits, kReachUnits), 0};
    hero->skeletonGhost->ghostingEnabled = true;
    hero->capsulecoll->SetEnabled(false);
    MoveTo(hero->Self(), point, kDashSeconds).Ease(Ease::Linear).OnComplete(this, [this, point, target] {
      Fire(point + kMuzzle, target);
    });
    // The beat must outlast the dash: 0.65 less 0.1 leaves the hero 0.55 seconds at each point.
    co_await Seconds(kBeatSeconds);
  }
  co_await Seconds(kClosingSeconds);
  // Undoes the switch-off made at each dash, so it has to come before the object ends and the
  // routine with it.
  hero->capsulecoll->SetEnabled(true);
  Destroy(Self());
}

void FinalSkill::Fire(Vec3 from, Ref<Object> target) const {
  if (!target) return;
  const Ref<Object> shot = Instantiate(obj_SkillUntiMate, from, RotationZ(aim::Angle(from, target->Position())));
  SoundManager::PlaySound(shot->Get<AudioSource>());
  Destroy(shot, kShotSeconds);
}

}  // namespace dusk
