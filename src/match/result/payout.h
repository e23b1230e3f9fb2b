// What a won level pays for each enemy.
#pragma once

#include <algorithm>

namespace dusk {

inline constexpr int kLowestCoinRoll = 180, kHighestCoinRoll = 199;

// Each level adds a tenth of the roll; a level that lies behind the furthest one pays less.
constexpr int CoinsPerEnemy(int level, int furthestLevel, int roll) {
  constexpr int kCutPerLevel = 50, kMostLevelsCut = 3;
  return (10 + level) * roll / 10 - kCutPerLevel * std::clamp(furthestLevel - level, 0, kMostLevelsCut);
}

}  // namespace dusk
