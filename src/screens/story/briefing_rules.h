// The arithmetic of the level briefing. Story levels count from 0; transformation levels are as shown, from 1.
#pragma once

#include "profile/hero.h"

namespace dusk {

int RecommendedLevel(Hero hero, int level);

// The coins for each enemy of a level, from a roll between the two bounds. Replays pay less.
inline constexpr int kLowestCoinRoll = 180, kHighestCoinRoll = 199;
int CoinsPerEnemy(int roll, int level, int levelMax);

// What a win of the level pays for its enemies, as its briefing tells it while the hero's furthest level is
// `levelMax`. Each hero's roll of a level is drawn the first time it is asked for and then kept, so that reopening the
// briefing, a relaunch or a replay can neither draw it again nor pay other than it was told.
int EnemyCoins(int hero, int level, int levelMax, int enemies);

}  // namespace dusk
