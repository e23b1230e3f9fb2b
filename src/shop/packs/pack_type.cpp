/*
 * Values a money pack by what its contents would cost bought singly, then compares that with its
 * own price. Boosters and capsules are first turned into gems, so that three currencies remain to
 * be priced.
 */
#include "shop/packs/pack_type.h"

#include <algorithm>
#include <span>

#include "shop/currency/form_coins.h"

namespace dusk {
namespace {

int DollarsOf(int pack) { return kProducts.at(item::kFirstMoneyPack + pack).dollars; }

// Starts at 1, so the result can serve as a divisor even when no row fits the budget.
int BestAmountPerDollar(std::span<const int> amounts, int firstItem, int budgetDollars) {
  int best = 1;
  for (std::size_t row = 0; row < amounts.size(); ++row) {
    const int dollars = kProducts.at(firstItem + row).dollars;
    if (dollars <= budgetDollars) best = std::max(best, amounts[row] / dollars);
  }
  return best;
}

}  // namespace

int WorthInDollars(int pack) {
  const MoneyPack& gifts = kMoneyPacks.at(pack);
  const auto cost = [pack](int amount, std::span<const int> amounts, int firstItem) {
    return static_cast<float>(amount) / static_cast<float>(BestAmountPerDollar(amounts, firstItem, DollarsOf(pack)));
  };
  // Every booster, and every pair of capsules, counts as the plainest plainest.
  const BoosterOffer& plainest = kBoosterOffers.front();
  // Multiplies before dividing to lose less: at 10 gems for 3 boosters, 4 boosters count 40 / 3 =
  // 13 gems.
  const int gems = gifts.gems + (gifts.hpBoosters + gifts.fifthGift) * plainest.gems / plainest.boosters.Number;
  return ToInt(cost(gifts.coins, kCoinPackCoins, item::kFirstCoinPack) + cost(gems, kGemPackGems, item::kFirstGemPack) +
               cost(gifts.beans, kBeanPackBeans, item::kFirstBeanPack));
}

// Integer division does the rounding: a worth of 37 at a price of 20 gives 17 * 10 / 20 = 8, hence
// 80.
int ExtraPercent(int pack) { return (WorthInDollars(pack) - DollarsOf(pack)) * 10 / DollarsOf(pack) * 10; }

}  // namespace dusk
