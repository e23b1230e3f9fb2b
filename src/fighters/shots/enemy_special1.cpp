/*
 * Draws the beam in a routine of short steps: the far end runs out to `maxZ`, the beam holds, and
 * its width shrinks to nothing. Nothing here destroys the object.
 */
#include "fighters/shots/enemy_special1.h"

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "fighters/shots/aim.h"

namespace dusk {
namespace {

constexpr int kFarEnd = 0, kNearEnd = 1;
constexpr float kStepSeconds = 0.01f, kHoldSeconds = 0.4f;
constexpr float kBoxFarthestX = -30;
constexpr float kThinningPerStep = 0.06f;

}  // namespace

void Enemy_Special1::Start() {
  line = Self()->Child(1)->Get<LineRenderer>();
  StartRoutine(Beam());
  // The angle is set once, so the beam does not follow a hero who moves afterwards.
  if (isTarget) Self()->SetAngle(aim::LeftwardAtHero(Self()->Position()));
}

Routine Enemy_Special1::Beam() {
  co_await Seconds(kStepSeconds);
  line->SetPosition(kNearEnd, {0, 0, kNearZ});
  while (line->GetPosition(kFarEnd).z > maxZ) {
    // The box has its own step and limit, so it trails the line's 0.9 with 0.7.
    if (boxColl && boxColl->offset.x > kBoxFarthestX) boxColl->offset.x -= kBoxStep;
    line->positions[kFarEnd].z -= value_crease;
    co_await Seconds(kStepSeconds);
  }
  co_await Seconds(kHoldSeconds);
  while (line->endWidth > 0) {
    line->startWidth = line->endWidth -= kThinningPerStep;
    co_await Seconds(kStepSeconds);
  }
}

}  // namespace dusk
