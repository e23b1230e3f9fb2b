// A reward as a kind and an amount.
#pragma once

#include <string>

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

// An amount that was granted, as the player reads it: "+1500".
inline std::string GainText(int amount) { return '+' + std::to_string(amount); }

}  // namespace dusk
