/*
 * Three skills that each start a routine in `Start` and end by destroying their own object. The
 * beam steps its line and hit box by hand between short waits, the laser gives each emitter a
 * tween with a callback, and the ring drives its collider and picture from one animated value.
 */
#include "fighters/shots/beams.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "fighters/shots/aim.h"

namespace dusk {

void Sunlance::Start() {
  constexpr float kLifeSeconds = 1.2f;
  StartRoutine(Draw());
  Self()->SetAngle(aim::HeroToFirstEnemy());
  Destroy(Self(), kLifeSeconds);
}

Routine Sunlance::Draw() {
  constexpr float kStepSeconds = 0.01f, kHoldSeconds = 0.4f;
  constexpr float kLengthUnits = 17.7f, kGrowthUnits = 1.2f, kBoxReachUnits = 11.5f, kThinningUnits = 0.1f;
  const auto line = Self()->Child(1)->Get<LineRenderer>();

  co_await Seconds(kStepSeconds);
  while (line->positions[1].z < kLengthUnits) {
    // The test comes before the step, so a box that starts at offset 0 stops at 12, not at 11.5.
    if (boxColl && boxColl->offset.x < kBoxReachUnits) boxColl->offset.x += 1;
    line->positions[1].z += kGrowthUnits;
    co_await Seconds(kStepSeconds);
  }
  co_await Seconds(kHoldSeconds);
  while (line->endWidth > 0) {
    // The start takes over the end's width, so the beam is equally thick at both ends from the
    // first step on.
    line->startWidth = line->endWidth -= kThinningUnits;
    co_await Seconds(kStepSeconds);
  }
}

void LaserSkill::Start() { StartRoutine(Activate()); }

Routine LaserSkill::Activate() {
  co_await Seconds(timeStart);
  for (std::size_t i = 0; i < obj_Skills.size(); ++i) {
    LocalMoveTo(obj_Skills[i], {lst_PosDir.at(i), 0}, timeAction).Ease(Ease::Linear).OnComplete(this, [this, i] {
      anim.at(i)->Play(kFireState);
      // The moves all begin together and last equally long, so the highest index stands for the
      // last arrival.
      if (i + 1 == obj_Skills.size()) Destroy(Self(), timeDestroy);
    });
  }
}

void ShieldSkill::Start() { StartRoutine(Expand()); }

Routine ShieldSkill::Expand() {
  constexpr float kWaitSeconds = 0.2f, kGrowthSeconds = 0.5f, kFullRadiusUnits = 30;
  co_await Seconds(kWaitSeconds);
  const auto grow = [this](float t) {
    // Rounding makes the ring grow by whole units: t = 0.25 gives 7.5 and so a radius of 8.
    cir->radius = std::round(t * kFullRadiusUnits);
    spr->Self()->SetLocalScale({cir->radius, cir->radius, 0});
  };
  Animate(this, kGrowthSeconds, grow).Ease(Ease::Linear).OnComplete(this, [this] {
    cir->SetEnabled(false);
    Destroy(Self());
  });
}

}  // namespace dusk
