/*
 * Builds the reward screens and popups, and stores them in the UIManager so that other code can
 * reach them. One set of task data is shared by the missions and the new-day handler.
 */
#include "scenes/menu/rewards/menu_rewards.h"

#include "rewards/daily/reward_system.h"
#include "rewards/daily/time_daily.h"
#include "rewards/missions/ui_mission.h"
#include "rewards/videos/form_free_coins.h"
#include "rewards/vip/form_vip.h"
#include "scenes/shared/rewards/reward_data.h"
#include "scenes/shared/rewards/reward_popups.h"
#include "screens/ui_manager.h"

namespace dusk {

void AddMenuRewards(const MenuScene& scene) {
  UIManager& ui = *scene.ui;
  const auto tasks = AddRewardData();
  ui.formFreeCoins = BuildFreeRewards(scene);
  ui.formluckyWheel = BuildWheelScreen(scene);
  ui.UIMission = BuildMissions(scene.screens, tasks);
  ui.formVip = BuildVipScreen(scene);
  ui.formGiftDay = BuildDailyGift(scene)->Self();
  ui.UIWatchVideo = BuildVideoGifts(scene.popups);
  AddBetGame(scene);
  // Needs formFreeCoins from above; both owners share one popup. The new-day handler comes last,
  // since it copies references from the missions and VIP screens.
  ui.formGiftReward = ui.formFreeCoins->formGiftReward = BuildGiftReward(scene.popups);
  ui.formVip->popupGift = BuildVipGift(scene.popups);

  const auto newDay = ui.timeDailyGift = Object::Create("TimeDaily")->Add<TimeDaily>();
  newDay->formDaily = ui.UIMission->UIDailyReward;
  newDay->formVip = ui.formVip;
  newDay->popupGift = ui.formVip->popupGift;
  newDay->dailyData = tasks;
}

}  // namespace dusk
