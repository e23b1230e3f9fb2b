/*
 * Puts the daily tasks and the gift popup into the match and hands both to the manager, through
 * which they are opened.
 */
#include "scenes/battle/rewards/battle_rewards.h"

#include "match/game_manager.h"
#include "rewards/missions/form_daily_reward.h"
#include "scenes/shared/rewards/mission_cards.h"
#include "scenes/shared/rewards/reward_data.h"
#include "scenes/shared/rewards/reward_popups.h"
#include "widgets/kit.h"

namespace dusk {

using namespace kit;

void AddBattleRewards(const BattleScene& scene) {
  const auto root = Modal(scene.screens, "FormDailyReward").Hidden();
  const auto page = root.Add<FormDailyReward>();
  page->isSet = true;
  page->dailyrewardData = AddRewardData();
  const auto panel = Dialog(root, Key::DailyTask, kMissionPanelPixels.x, kMissionPanelPixels.y + 50,
                            BIND(page, FormDailyReward, Close));
  // The dialog is 50 taller than the mission panel, so moving the cards' group down by 25 leaves
  // all the spare height at the top, for the title.
  AddTaskCards(page, Group(panel.At(0, -30)).At(0, -25));

  scene.manager->formDaily = page;
  scene.manager->formGiftReward = BuildGiftReward(scene.popups);
}

}  // namespace dusk
