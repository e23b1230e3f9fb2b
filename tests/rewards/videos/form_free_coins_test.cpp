#include "rewards/videos/form_free_coins.h"

#include "profile/config_manager.h"
#include "services/ks_interface.h"
#include "support/menu_fixture.h"

namespace dusk {
namespace {

using FreeRewardsTest = MenuTest;

TEST_F(FreeRewardsTest, JoiningPaysOnceAndOnlyWithALinkToOpen) {
  const auto join = [](const std::string& link) {
    KS_Interface::Current->str_linkJoinGr = link;
    const int before = ConfigManager::instance->Gold;
    UIManager::instance->formFreeCoins->Open();
    UIManager::instance->formFreeCoins->JoinCommunity();
    return ConfigManager::instance->Gold - before;
  };
  const std::string link = "https://social.example/groups/dusk-raiders";
  EXPECT_EQ(join(""), 0);
  EXPECT_EQ(join(link), 1500);
  EXPECT_EQ(join(link), 0);
  EXPECT_EQ(engine.Seams().device.openedUrls, std::vector({link, link}));
}

}  // namespace
}  // namespace dusk
