/*
 * Returns early for the hero's effect, so the timer of 1.6 seconds runs for an enemy's alone.
 */
#include "fighters/shots/rotation_effect.h"

#include "fighters/shots/aim.h"

namespace dusk {

void RotationEffect::Start() {
  constexpr float kEnemyEffectSeconds = 1.6f;
  if (isForPlayer) return Self()->SetAngle(aim::HeroToFirstEnemy());
  Self()->SetAngle(aim::LeftwardAtHero(Self()->Position()));
  Destroy(Self(), kEnemyEffectSeconds);
}

}  // namespace dusk
