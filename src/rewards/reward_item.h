// A reward as a kind and an amount.
#pragma once

#include <string>

#include "core/util/format.h"

namespace dusk {

enum class RewardType { Gold, Gem, Bean, NormalCapsule, RareCapsule, BoosterHP, BoosterDMG };

struct RewardItem {
  // Adds it to the player's balance of its kind.
  void Pay() const;
  // The same, and coins and gems are reported to the logging server as gained at that place.
  void PayAndReport(const std::string& place) const;

  RewardType Type = RewardType::Gold;
  int Number = 0;
};

// An amount that was granted, as the player reads it, grouped like the balances: "+1.500".
inline std::string GainText(int amount) { return '+' + Utils::ConvertToMoneyString(amount); }

}  // namespace dusk
