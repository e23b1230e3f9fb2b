#include "screens/story/briefing_rules.h"

#include <algorithm>
#include <array>

#include "engine/math.h"

namespace dusk {
namespace {

constexpr int kTopRecommendation = 20;
// The level of Tarok's that each level of Oltar's and Brask's is as strong as.
constexpr std::array kTarokEquivalents{3, 7, 10, 15, 20};

constexpr int kReplayPenaltyCoins = 50;
constexpr int kMostPenalties = 3;

}  // namespace

int RecommendedLevel(Hero hero, int level) {
  if (hero == Hero::Morrin) return std::min(level <= 4 ? 2 : 2 + level / 4, kTopRecommendation);
  const int forTarok = std::min(2 + std::max(level - 1, 0) / 4, kTopRecommendation);
  if (hero == Hero::Tarok) return forTarok;
  return 1 + static_cast<int>(std::ranges::lower_bound(kTarokEquivalents, forTarok) - kTarokEquivalents.begin());
}

int CoinsPerEnemy(int roll, int level, int levelMax) {
  const int coins = ToInt(static_cast<float>(roll) * (1 + 0.1f * static_cast<float>(level)));
  return coins - kReplayPenaltyCoins * std::clamp(levelMax - level, 0, kMostPenalties);
}

}  // namespace dusk
