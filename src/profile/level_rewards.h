// The rewards that a story level pays once to each hero. The briefing offers them and the settlement pays them.
#pragma once

#include <array>
#include <string>

#include "profile/config_manager.h"

namespace dusk {

struct ExtraReward {
  const char* kind;
  int ConfigManager::*amount;
  int ConfigManager::*weight;

  // Holds 1 once it has been won there.
  std::string ClaimedKey(int level, int hero) const {
    return std::string("claimed_reward_") + kind + std::to_string(level) + "_idHero_" + std::to_string(hero);
  }
};

// In the order of a level's "rewardbonus" and "rewardpercent".
inline constexpr std::array kExtraRewards{
    ExtraReward{"gem", &ConfigManager::rewardGem, &ConfigManager::percent_RwGem},
    ExtraReward{"booster1", &ConfigManager::rewardBooster1, &ConfigManager::percent_RwBooster1},
    ExtraReward{"booster2", &ConfigManager::rewardBooster2, &ConfigManager::percent_RwBooster2},
    ExtraReward{"capsules1", &ConfigManager::rewardCapsule1, &ConfigManager::percent_RwCapsule1},
    ExtraReward{"capsules2", &ConfigManager::rewardCapsule2, &ConfigManager::percent_RwCapsule2},
};

// A smaller first-win bonus is paid, and shown, in gems.
inline bool IsFirstWinBonusInCoins(int bonus) {
  constexpr int kLeastBonusInCoins = 10;
  return bonus >= kLeastBonusInCoins;
}

// Is not 0 once the level's first-win bonus has been paid.
inline std::string FirstWinKey(int level, int hero) {
  return "firstMatchBonus_" + std::to_string(hero) + "_level_" + std::to_string(level);
}

}  // namespace dusk
