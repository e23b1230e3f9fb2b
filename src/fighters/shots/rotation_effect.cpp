#include "fighters/shots/rotation_effect.h"

#include "fighters/shots/aim.h"
#include "match/game_view.h"

namespace dusk {

void RotationEffect::Start() {
  constexpr float kEnemyEffectSeconds = 1.6f;
  if (isForPlayer) return Self()->SetAngle(aim::HeroToFirstEnemy());
  Self()->SetAngle(180 + aim::Angle(Self()->Position(), GameView::instance->thePlayer->Position()));
  Destroy(Self(), kEnemyEffectSeconds);
}

}  // namespace dusk
