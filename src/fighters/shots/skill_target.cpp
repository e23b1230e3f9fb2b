/*
 * Chooses the end point once in `Start` and flies there in one tween at constant speed.
 */
#include "fighters/shots/skill_target.h"

#include "engine/anim/tween.h"
#include "engine/time/random.h"
#include "fighters/shots/aim.h"
#include "match/game_view.h"

namespace dusk {

void SkillTarget::Start() {
  const Vec3 target(ChooseTarget(), 0);
  // A distance of 20 units at 0.05 seconds a unit takes one second.
  const float seconds = glm::distance(Self()->Position(), target) * timeBasic;
  MoveTo(Self(), target, seconds).Ease(Ease::Linear).OnComplete(this, [this] { Destroy(Self()); });
}

Vec2 SkillTarget::ChooseTarget() const {
  constexpr float kBehindHeroX = -14.79f;
  const Vec2 corner = aim::View().min;
  // Must come first, since either test below would also catch a shot with both flags.
  if (isDown && isSkillRight) return {0, 0};
  if (isDown) return {Random::Range(0, corner.x - 5), corner.y - 4};
  if (isSkillRight) return {corner.x - 4, Random::Between(-8, 7)};
  return Vec2(aim::LinePoint(Self()->Position(), GameView::instance->thePlayer->Position(), kBehindHeroX));
}

}  // namespace dusk
