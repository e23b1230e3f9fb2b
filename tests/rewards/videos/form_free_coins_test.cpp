/*
 * Checks that joining the community pays coins a single time, and only when the link received from
 * the service is a web page that could be opened. The device records the addresses it is asked to
 * open, so the test sees both the reward and the calls behind it.
 */
#include "rewards/videos/form_free_coins.h"

#include "engine/platform/device.h"
#include "profile/config_manager.h"
#include "services/ks_interface.h"
#include "support/menu_fixture.h"

namespace dusk {
namespace {

using FreeRewardsTest = MenuTest;

TEST_F(FreeRewardsTest, JoiningPaysOnceAndOnlyForAWebPageThatWasOpened) {
  // The configuration allows these schemes for its own app link, which the remote link must not borrow.
  const Device allowsMore(engine.Seams().device, {"market", "file"});
  const auto form = UIManager::instance->formFreeCoins;
  // Returns the change in coins, so each call can be judged alone whatever was paid before.
  const auto join = [&](const std::string& link) {
    KS_Interface::Current->str_linkJoinGr = link;
    const int before = ConfigManager::instance->Gold;
    form->Open();
    form->JoinCommunity();
    return ConfigManager::instance->Gold - before;
  };
  const std::string link = "https://social.example/groups/dusk-raiders";
  for (const std::string refused : {"", "file:///etc/passwd", "market://details?id=other", "https://a b"}) {
    EXPECT_EQ(join(refused), 0) << refused;
  }
  EXPECT_TRUE(engine.Seams().device.openedUrls.empty());

  form->communityAppLink = "market://groups/dusk-raiders";
  EXPECT_EQ(join(link), 1500);
  // The second visit opens the app link and the page again but pays nothing.
  EXPECT_EQ(join(link), 0);
  EXPECT_EQ(engine.Seams().device.openedUrls,
            std::vector<std::string>({form->communityAppLink, link, form->communityAppLink, link}));
}

}  // namespace
}  // namespace dusk
