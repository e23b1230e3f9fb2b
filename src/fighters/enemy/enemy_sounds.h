// The entries of the enemies' two clip banks.
#pragma once

namespace dusk::EnemySound {

enum Effect : int { kWindUp, kSkill1, kSkill2, kSkill3, kBurst, kHit, kHeavyHit, kMeleeHit = 8 };
enum Voice : int { kHurt = 3, kBadlyHurt, kFall };

}  // namespace dusk::EnemySound
