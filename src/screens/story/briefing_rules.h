// The arithmetic of the level briefing. Story levels count from 0; transformation levels are as shown, from 1.
#pragma once

#include "profile/hero.h"

namespace dusk {

int RecommendedLevel(Hero hero, int level);

// The coins for each enemy of a level, from a roll between the two bounds. Replays pay less.
inline constexpr int kLowestCoinRoll = 180, kHighestCoinRoll = 199;
int CoinsPerEnemy(int roll, int level, int levelMax);

}  // namespace dusk
