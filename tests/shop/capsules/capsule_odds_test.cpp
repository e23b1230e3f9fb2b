/*
 * Checks how the amount spent shifts the draw weights away from their defaults, and that a
 * teammate restores the weights and clears the spending.
 */
#include "shop/capsules/capsule_odds.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

// The six weights add up to 100, as does every expected row below.
constexpr CapsuleOdds::Weights kDefaults{30, 10, 15, 14, 30, 1};

TEST(CapsuleOdds, TheFirstThresholdReachedShiftsTheDefaults) {
  struct Case {
    std::array<float, 3> thresholds;
    int spent;
    CapsuleOdds::Weights expected;
  };
  // Thresholds are tried in their listed order: in the last row, 3000 already reaches the leading
  // 1000, so the first shift applies and not the third.
  const Case cases[] = {
      {{3000, 2000, 1000}, 999, kDefaults},
      {{3000, 2000, 1000}, 1000, {20, 10, 23, 14, 22, 11}},
      {{3000, 2000, 1000}, 2000, {25, 13, 15, 14, 27, 6}},
      {{1000, 2000, 3000}, 3000, {28, 10, 15, 14, 30, 3}},
  };
  for (const Case& given : cases) {
    CapsuleOdds odds{.probItemsDefault = kDefaults, .costedItems = given.thresholds, .costItem = given.spent};
    odds.Reset();
    odds.Shift(CapsuleReward::kCoins);
    odds.Shift(CapsuleReward::kBeans);  // Shifts never add up.
    EXPECT_EQ(odds.probItems, given.expected) << given.spent;

    odds.Shift(CapsuleReward::kTeammate);
    EXPECT_EQ(odds.probItems, kDefaults);
    EXPECT_EQ(odds.costItem, 0);
  }
}

}  // namespace
}  // namespace dusk
