/*
 * Checks that the random coin reward for a video includes the upper limit that the panel
 * advertises.
 */
#include "rewards/videos/ui_watch_video_get_gift.h"

#include <set>

#include "profile/config_manager.h"
#include "support/menu_fixture.h"

namespace dusk {
namespace {

using VideoGiftsTest = MenuTest;

TEST_F(VideoGiftsTest, AVideoCanPayTheCoinsThatThePanelSaysItPaysUpTo) {
  UIWatchVideoGetGift& panel = *UIManager::instance->UIWatchVideo;
  panel.Init();
  // Leaves just two possible amounts. If both are equally likely, forty videos miss one of them
  // about once in 2^39 runs.
  panel.coinUpTo = 101;
  std::set<int> paid;
  for (int video = 0; video < 40; ++video) {
    const int before = ConfigManager::instance->Gold;
    panel.WatchVideoSuccessful();
    paid.insert(ConfigManager::instance->Gold - before);
  }
  EXPECT_EQ(paid, std::set({100, 101}));
}

}  // namespace
}  // namespace dusk
