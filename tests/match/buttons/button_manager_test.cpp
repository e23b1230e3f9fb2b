/*
 * Presses the bean button and checks when it heals, what it charges and when it refuses. The free
 * bean goes first, then Beans, then Gem.
 */
#include "match/buttons/button_manager.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/battle_fixture.h"

namespace dusk {
namespace {

class BeanTest : public BattleTest {
 protected:
  // Answers whether the hero was healed.
  bool EatWhenHurt() {
    view->Health = 1;
    manager->buttonManager->OnClickUseBeans();
    return view->Health == view->MaxHealth;
  }
};

TEST_F(BeanTest, TheFirstIsFreeThenBeansPayThenGemsUpToTheLimit) {
  Profile().Beans = 2;
  Profile().Gem = 5;
  Begin();
  const ButtonManager& bar = *manager->buttonManager;
  // The rows are consecutive presses: the free one leaves 3/3, two beans and one gem use up the
  // three paid ones, and the fifth is refused although 4 gems remain.
  const struct {
    bool heals;
    int beans, gems;
    const char* label;
  } presses[] = {
      {true, 2, 5, "3/3"}, {true, 1, 5, "2/3"}, {true, 0, 5, "1/3"}, {true, 0, 4, "0/3"}, {false, 0, 4, "0/3"}};
  for (const auto& press : presses) {
    EXPECT_EQ(EatWhenHurt(), press.heals);
    EXPECT_EQ(Profile().Beans, press.beans);
    EXPECT_EQ(Profile().Gem, press.gems);
    EXPECT_EQ(bar.txtCountLimited->text, press.label);
  }
  EXPECT_EQ(bar.imgBtnBean->sprite, bar.sprBeansLimit);
  EXPECT_EQ(manager->txtGems->text, "4");
}

TEST_F(BeanTest, NoneIsWastedBeforeTheFightOrOnAHeroWhoLacksNothing) {
  Load();
  EXPECT_FALSE(EatWhenHurt());
  Begin();
  manager->buttonManager->OnClickUseBeans();
  // The hero is unhurt here, so the press must leave the free bean in place.
  EXPECT_EQ(manager->freebeans, 1);
}

TEST_F(BeanTest, WithNothingToPayWithTheShopPausesTheFight) {
  Profile().Beans = Profile().Gem = 0;
  Begin();
  // The free bean still heals, so the empty purse shows at the second press.
  EXPECT_TRUE(EatWhenHurt());
  EXPECT_FALSE(EatWhenHurt());
  EXPECT_TRUE(view->isChangeMap);
  EXPECT_TRUE(Object::Find("FormCoins"));
}

}  // namespace
}  // namespace dusk
