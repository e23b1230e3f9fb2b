// What a capsule can hold, and how its odds lean towards a teammate as the player spends.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "rewards/reward_item.h"

namespace dusk {

enum class BoxType { Normal, Rare };

namespace CapsuleReward {
enum Kind : int { kCoins, kGems, kHpBoosters, kDmgBoosters, kBeans, kTeammate, kCount };
// What the kinds before the teammate are paid in.
inline constexpr std::array kTypes{RewardType::Gold, RewardType::Gem, RewardType::BoosterHP, RewardType::BoosterDMG,
                                   RewardType::Bean};
}  // namespace CapsuleReward

inline constexpr int kDrawsPerBatch = 11;

class CapsuleOdds {
 public:
  using Weights = std::array<float, CapsuleReward::kCount>;

  void Reset() { probItems = probItemsDefault; }
  // Draws a kind of reward, and shifts the weights by it.
  int Draw();
  // A teammate restores the defaults and clears the counter; else the first threshold that the counter reaches holds.
  void Shift(int idReward);

  void LoadSpending();
  void CountOpening();
  void SaveSpending() const;

  BoxType Type = BoxType::Normal;
  Weights probItemsDefault{};
  Weights probItems{};
  std::array<float, 3> costedItems{};
  int costItem = 0;
};

// Spending counts for one sitting only. This clears it at quit, and as the sitting begins for one that a kill has
// ended; each scene has one, and the first of a sitting outlives its scene.
class CapsuleSpendingReset : public Component {
 public:
  static inline Ref<CapsuleSpendingReset> instance;

  void Awake() override;
  void OnApplicationQuit() override { Clear(); }

 private:
  static void Clear();
};

}  // namespace dusk
