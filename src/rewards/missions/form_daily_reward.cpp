/*
 * Shows the daily tasks with their progress and pays the one that is claimed, in the menu or over
 * a match's result. Drawing is also what marks a task as reached, so RenderItemAll has a part in
 * what can be claimed and not just in the looks. RewardDaily saves the claim first, then redraws
 * the row and pays.
 */
#include "rewards/missions/form_daily_reward.h"

#include "engine/ui/image.h"
#include "match/game_manager.h"
#include "match/result/form_end_game.h"
#include "profile/config_manager.h"
#include "rewards/missions/mission_row.h"
#include "rewards/reward_item.h"
#include "screens/ui_manager.h"

namespace dusk {
namespace {

// Smaller rewards are gems.
constexpr int kFewestCoins = 50;

// 50 is already coins and 49 is gems, while an achievement of 50 still pays gems.
bool PaysCoins(const DailyReward& task) { return task.GiftReward >= kFewestCoins; }

}  // namespace

void FormDailyReward::Open() {
  RenderItemAll(dailyrewardData->lst());
  MissionPage::Open();
}

void FormDailyReward::Close() {
  FormBase::Close();
  // With a menu there is no result screen to bring up to date.
  if (UIManager::instance) return;
  const auto result = GameManager::instance->formEndGame;
  // Switched off before CheckDaily runs, so that whatever mark CheckDaily sets is not undone here.
  result->img_Notify->Self()->SetActive(false);
  result->CheckDaily();
}

void FormDailyReward::RenderItemAll(std::vector<DailyReward> tasks) {
  for (int i = 0; i < std::ssize(tasks); ++i) {
    DailyReward& task = tasks[i];
    if (task.Progress() == task.ValueMax) task.IsReveal = 1;
    const auto row = RowAt(i);
    row->Show(task.StrInfor, MissionRow::StateOf(task.IsReveal, task.IsClaim));
    row->ShowProgress(task.Progress(), task.ValueMax);
    row->ShowReward(PaysCoins(task), GainText(task.GiftReward));
  }
}

void FormDailyReward::RewardDaily(int position) {
  const auto tasks = dailyrewardData->lst();
  const DailyReward& task = tasks.at(position);
  if (!task.IsPending()) return;
  DailyrewardFactory::SaveClaim(position, tasks);
  RowAt(position)->Show(task.StrInfor, MissionRow::State::Claimed);
  PayClaim(task.GiftReward, PaysCoins(task));
}

// Redraws nothing itself: rows keep their old look until the next RenderItemAll.
void FormDailyReward::ResetDaily() {
  for (DailyReward& task : dailyrewardData->lst()) {
    task.IsReveal = 0;
    task.IsClaim = 0;
  }
  ConfigManager& profile = *ConfigManager::instance;
  profile.CountMatch = 0;
  profile.CountMatchWin = 0;
  profile.SpinWheelFree = 0;
  profile.SpinWheelVideo = 0;
}

}  // namespace dusk
