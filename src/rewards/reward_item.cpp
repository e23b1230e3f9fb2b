/*
 * Adds a reward to the balance that its kind selects from a table of member pointers, and reports
 * coins and gems.
 */
#include "rewards/reward_item.h"

#include <array>

#include "profile/config_manager.h"

namespace dusk {
namespace {

// In the order of `RewardType`.
constexpr std::array kBalances{&ConfigManager::Gold,          &ConfigManager::Gem,         &ConfigManager::Beans,
                               &ConfigManager::CapsuleNormal, &ConfigManager::CapsuleRare, &ConfigManager::HPBooster,
                               &ConfigManager::DMGBooster};

}  // namespace

// RareCapsule is 4 and so picks CapsuleRare. A kind without an entry makes at() throw, so a new
// RewardType needs one in the table.
void RewardItem::Pay() const { (*ConfigManager::instance).*kBalances.at(static_cast<size_t>(Type)) += Number; }

void RewardItem::PayAndReport(const std::string& place) const {
  Pay();
  const bool isGold = Type == RewardType::Gold;
  // The flag tells coins from gems in the report; the other kinds are paid without one.
  if (isGold || Type == RewardType::Gem) ConfigManager::instance->AddLogManager(isGold, Number, place, 0);
}

}  // namespace dusk
