/*
 * Draws rewards by weight and shifts the weights by what has been spent on a box type. The counter
 * is loaded and saved under that type's key, and a teammate sets it back to 0.
 */
#include "shop/capsules/capsule_odds.h"

#include "core/random/random_by_weight.h"
#include "core/scene/singleton.h"
#include "core/settings/stored.h"
#include "engine/store/prefs.h"

namespace dusk {
namespace {

struct Spending {
  std::string_view key;
  int perOpening;
};

// Indexed by `BoxType`, so the order must match: three openings of a rare box count 15.
constexpr std::array kSpending{Spending{"spentUseGold", 1000}, Spending{"spentUseGem", 5}};

// What each threshold adds to the default weights.
constexpr std::array<CapsuleOdds::Weights, 3> kShifts{{
    {-2, 0, 0, 0, 0, 2},
    {-5, 3, 0, 0, -3, 5},
    {-10, 0, 8, 0, -8, 10},
}};

const Spending& SpendingOf(BoxType type) { return kSpending[static_cast<int>(type)]; }

}  // namespace

int CapsuleOdds::Draw() {
  const int drawn = RandomByWeight::Choose(probItems);
  Shift(drawn);
  return drawn;
}

void CapsuleOdds::Shift(int idReward) {
  if (idReward == CapsuleReward::kTeammate) {
    Reset();
    costItem = 0;
    return;
  }
  for (std::size_t step = 0; step < kShifts.size(); ++step) {
    if (static_cast<float>(costItem) < costedItems[step]) continue;
    for (std::size_t kind = 0; kind < probItems.size(); ++kind) {
      // Starts from the defaults, so that repeated draws do not pile up shifts. Each row adds up
      // to 0, which keeps the total weight: 40 for coins and 1 for a teammate become 38 and 3
      // under the first row.
      probItems[kind] = probItemsDefault[kind] + kShifts[step][kind];
    }
    return;
  }
}

void CapsuleOdds::LoadSpending() { costItem = Prefs::GetInt(SpendingOf(Type).key, 0); }
// Stops at the largest number instead of overflowing.
void CapsuleOdds::CountOpening() { costItem = SaturatingAdd(costItem, SpendingOf(Type).perOpening); }
void CapsuleOdds::SaveSpending() const { Prefs::SetInt(SpendingOf(Type).key, costItem); }

void CapsuleSpendingReset::Awake() {
  // Later scenes' copies fail this test and leave the sitting's count alone.
  if (KeepFirstInstance(instance, this)) Clear();
}

void CapsuleSpendingReset::Clear() {
  for (const Spending& spending : kSpending) Prefs::SetInt(spending.key, 0);
}

}  // namespace dusk
