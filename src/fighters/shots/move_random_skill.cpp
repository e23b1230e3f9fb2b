/*
 * Makes the whole flight one tween to a point two units past the right edge, its height shifted by
 * up to 2.7 units, and then recycles the object.
 */
#include "fighters/shots/move_random_skill.h"

#include "engine/anim/tween.h"
#include "engine/scene/template.h"
#include "engine/time/random.h"
#include "fighters/shots/aim.h"

namespace dusk {

void MoveRandomSkill::Start() {
  constexpr float kFlightSeconds = 0.45f, kScatterUnits = 2.7f;
  maxX = aim::View().max.x + 2;
  const float height = Self()->Position().y + Random::Range(-kScatterUnits, kScatterUnits);
  MoveTo(Self(), {maxX, height, 0}, kFlightSeconds).Ease(Ease::Linear).OnComplete(this, [this] {
    Pool::Recycle(Self());
  });
}

}  // namespace dusk
