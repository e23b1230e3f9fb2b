#include "screens/story/briefing_rules.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

TEST(BriefingRules, RecommendsOneMoreTransformationEveryFourLevels) {
  struct Case {
    Hero hero;
    int level, recommended;
  };
  for (const auto [hero, level, recommended] : std::initializer_list<Case>{{Hero::Tarok, 0, 2},
                                                                           {Hero::Tarok, 4, 2},
                                                                           {Hero::Tarok, 5, 3},
                                                                           {Hero::Tarok, 72, 19},
                                                                           {Hero::Tarok, 99, 20},
                                                                           {Hero::Morrin, 4, 2},
                                                                           {Hero::Morrin, 7, 3},
                                                                           {Hero::Morrin, 8, 4},
                                                                           {Hero::Morrin, 72, 20},
                                                                           {Hero::Oltar, 8, 1},
                                                                           {Hero::Oltar, 9, 2},
                                                                           {Hero::Brask, 36, 3},
                                                                           {Hero::Brask, 37, 4},
                                                                           {Hero::Brask, 82, 5}}) {
    EXPECT_EQ(RecommendedLevel(hero, level), recommended) << "hero " << static_cast<int>(hero) << ", level " << level;
  }
}

TEST(BriefingRules, ReplaysPayLessDownToAFloor) {
  EXPECT_EQ(CoinsPerEnemy(190, 10, 10), 380);
  EXPECT_EQ(CoinsPerEnemy(190, 10, 11), 330);
  EXPECT_EQ(CoinsPerEnemy(190, 10, 20), 230);
}

TEST(BriefingRules, EveryTenthOfALevelIsPaidWhole) {
  struct Case {
    int roll, level, coins;
  };
  for (const auto [roll, level, coins] : {Case{190, 3, 247}, Case{180, 11, 378}, Case{199, 99, 2169}}) {
    EXPECT_EQ(CoinsPerEnemy(roll, level, level), coins) << "roll " << roll << ", level " << level;
  }
}

}  // namespace
}  // namespace dusk
