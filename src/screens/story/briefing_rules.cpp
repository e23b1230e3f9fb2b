#include "screens/story/briefing_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/store/prefs.h"
#include "engine/time/random.h"

namespace dusk {
namespace {

constexpr int kTopRecommendation = 20;
// The level of Tarok's that each level of Oltar's and Brask's is as strong as.
constexpr std::array kTarokEquivalents{3, 7, 10, 15, 20};

constexpr int kTenths = 10;
constexpr int kReplayPenaltyCoins = 50;
constexpr int kMostPenalties = 3;

std::string CoinRollKey(int hero, int level) {
  return "coinRoll_" + std::to_string(hero) + "_level_" + std::to_string(level);
}

}  // namespace

int RecommendedLevel(Hero hero, int level) {
  const int rises = level <= 4 ? 0 : (hero == Hero::Morrin ? level : level - 1) / 4;
  const int recommended = std::min(2 + rises, kTopRecommendation);
  if (hero == Hero::Tarok || hero == Hero::Morrin) return recommended;
  return 1 + static_cast<int>(std::ranges::lower_bound(kTarokEquivalents, recommended) - kTarokEquivalents.begin());
}

int CoinsPerEnemy(int roll, int level, int levelMax) {
  // A tenth more for each level, counted in whole coins: 1.3 times 190 in floats falls a hair short of 247.
  const int coins = static_cast<int>(std::int64_t{roll} * (kTenths + level) / kTenths);
  return coins - kReplayPenaltyCoins * std::clamp(levelMax - level, 0, kMostPenalties);
}

int EnemyCoins(int hero, int level, int levelMax, int enemies) {
  const std::string key = CoinRollKey(hero, level);
  int roll = Prefs::GetInt(key);
  if (roll < kLowestCoinRoll || roll > kHighestCoinRoll) {
    roll = Random::Between(kLowestCoinRoll, kHighestCoinRoll);
    Prefs::SetInt(key, roll);
  }
  return CoinsPerEnemy(roll, level, levelMax) * enemies;
}

}  // namespace dusk
