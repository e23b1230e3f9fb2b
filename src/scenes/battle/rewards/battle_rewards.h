// The rewards' share of a match: the daily tasks that the result screen opens, and the single-reward popup.
#pragma once

#include "scenes/battle/battle_scene.h"

namespace dusk {

// Add it after the result screen, which it covers.
void AddBattleRewards(const BattleScene& scene);

}  // namespace dusk
