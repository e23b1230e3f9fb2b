/*
 * Moves several kinds of shots, each as a chain of tweens and routines that ends by recycling or
 * destroying an object. SkillSingleNew follows a fixed curve from its starting place, while
 * SkillNewTrack and DragonSingleSkill first move into position, pause, and then fly through the
 * first enemy. That enemy is looked up again after the pause, since it may be gone by then.
 * KiBlastSkill grows by itself or on request and is sent off by a separate call.
 */
#include "fighters/shots/aimed_shots.h"

#include <array>

#include "core/sound/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "fighters/shots/aim.h"

namespace dusk {
namespace {

constexpr float kAimSeconds = 0.3f;

struct CurveKey {
  float time, value, slope;
};

// A cubic Hermite segment that holds its end values outside its times.
float Between(CurveKey from, CurveKey to, float time) {
  const float span = to.time - from.time, t = Clamp01((time - from.time) / span), rest = 1 - t;
  // The first part blends the two values smoothly; the second bends the curve to the slopes and
  // vanishes at both ends.
  return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + span * t * rest * (rest * from.slope - t * to.slope);
}

Vec3 CurveOffset(float rise, float time) {
  constexpr CurveKey kStart{0, 0, 0}, kLevelAgain{0.3f, 0, 0}, kFarEnd{0.5f, 20, 0};
  constexpr float kPeakTime = 0.1f;
  // The slope at the peak is the mean of the straight slopes on either side: a rise of 2 gives (20
  // - 10) / 2 = 5. Both segments share it, so the path has no kink there.
  const CurveKey peak{kPeakTime, rise, (rise / kPeakTime - rise / (kLevelAgain.time - kPeakTime)) / 2};
  const float y = time < kPeakTime ? Between(kStart, peak, time) : Between(peak, kLevelAgain, time);
  return {Between(kStart, kFarEnd, time), y, 0};
}

// Sends the shot through the first enemy to that far beyond the right edge.
Tween FlyThroughEnemy(Ref<Object> shot, float overshoot, float seconds) {
  const Vec3 end = aim::LinePoint(shot->Position(), aim::FirstEnemy()->Position(), aim::View().max.x + overshoot);
  return MoveTo(shot, end, seconds).Ease(Ease::Linear);
}

}  // namespace

void SkillSingleNew::Skill(int id) {
  constexpr std::array kRiseUnits{0.f, 0.5f, 1.2f, 1.9f, 2.8f, -0.5f, -1.2f, -1.9f, -2.8f};
  constexpr float kLifeSeconds = 2;
  // Ids 0 to 8 pick a rise, for example 3 gives 1.9 and 7 gives -1.9. Other ids use yMax.
  StartRoutine(Fly(id >= 0 && id < std::ssize(kRiseUnits) ? kRiseUnits[id] : yMax));
  After(kLifeSeconds, [this] { Pool::Recycle(Self()); });
}

void SkillSingleNew::PlaySound() { SoundManager::PlaySound(Self()->Get<AudioSource>()); }

Routine SkillSingleNew::Fly(float rise) {
  const Vec3 start = Self()->Position();
  const double startTime = Time::Now();
  // Taken once at launch, so progress then grows evenly with the clock.
  const float rate = Speed * Time::Delta();
  for (float progress = 0; progress < 1;) {
    co_await NextFrame();
    progress = static_cast<float>(Time::Now() - startTime) * rate;
    const Vec3 next = start + CurveOffset(rise, progress);
    // Needs the old position, so the turn comes before the move.
    Self()->SetAngle(aim::Angle(Self()->Position(), next));
    Self()->SetPosition(next);
  }
}

void SkillNewTrack::Start() {
  constexpr float kHopSeconds = 0.25f, kReachUnits = 4;
  MoveTo(Self(), {0, Random::Range(-kReachUnits, kReachUnits), 0}, kHopSeconds)
      .Ease(Ease::Linear)
      .OnComplete(this, [this] { StartRoutine(Launch()); });
}

Routine SkillNewTrack::Launch() {
  constexpr float kOvershootUnits = 3, kFlightSeconds = 0.4f, kLifeSeconds = 0.6f;
  ScaleTo(Self(), Random::Range(0.8f, 1.2f), kAimSeconds).Ease(Ease::Linear);
  co_await Seconds(kAimSeconds);
  circleColl->SetEnabled(true);
  // FlyThroughEnemy uses the enemy without a check, so this test must come first. Without a target
  // the shot is destroyed with no delay; otherwise it outlives its 0.4 second flight by 0.2.
  const bool hasTarget = static_cast<bool>(aim::FirstEnemy());
  if (hasTarget) FlyThroughEnemy(Self(), kOvershootUnits, kFlightSeconds);
  Destroy(Self(), hasTarget ? kLifeSeconds : 0);
}

void DragonSingleSkill::Start() {
  constexpr float kLeftOfCentreUnits = 3;
  Self()->SetAngle(aim::HeroToFirstEnemy());
  MoveTo(Self(), {aim::View().Center().x - kLeftOfCentreUnits, Random::Between(-3, 4), 0}, time_StartMove)
      .Ease(Ease::Linear)
      .OnComplete(this, [this] { StartRoutine(Cross()); });
}

Routine DragonSingleSkill::Cross() {
  constexpr float kOvershootUnits = 6;
  // Shared by both endings: after the flight, or at once when no enemy is left.
  const auto recycle = [self = Self()] { Pool::Recycle(self); };
  co_await Seconds(kAimSeconds);
  anim->Play(kStrikeState);
  if (aim::FirstEnemy()) {
    FlyThroughEnemy(Self(), kOvershootUnits, time_MoveSkill).OnComplete(this, recycle);
  } else {
    recycle();
  }
}

void KiBlastSkill::Start() {
  constexpr float kSlowStep = 0.04f;
  // With isForMorrin set, growth waits for ScaleObject, which uses steps five times as large.
  if (!isForMorrin) StartRoutine(Grow(kSlowStep));
}

void KiBlastSkill::ScaleObject() {
  constexpr float kFastStep = 0.2f;
  StartRoutine(Grow(kFastStep));
}

void KiBlastSkill::StartMove(Vec3 endPoint) {
  constexpr float kFlightSeconds = 1.5f;
  // The parent is what flies and is destroyed at the end, taking this object along.
  const Ref<Object> skill = Self()->Parent();
  MoveTo(skill, endPoint, kFlightSeconds).Ease(Ease::Linear).OnComplete(skill, [skill] { Destroy(skill); });
}

Routine KiBlastSkill::Grow(float step) {
  constexpr float kStepSeconds = 0.01f;
  // inc is a field and is not reset here, so another call carries on from the size reached, and
  // does nothing once maxScale is reached.
  while (inc < maxScale) {
    ScaleTo(Self(), inc, kStepSeconds).Ease(Ease::Linear);
    inc += step;
    co_await Seconds(kStepSeconds / 2);
  }
}

}  // namespace dusk
