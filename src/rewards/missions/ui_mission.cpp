/*
 * Switches the missions screen between its two pages and keeps the badges in step with what can be
 * claimed. Init draws the tasks, sets the badges and picks a tab; choosing a tab closes the other
 * page before its own opens. The checks go through the lists on every call, so SetNotify can
 * simply be repeated after a claim, as MissionPage does through myParent. Closing the screen
 * closes both pages and hands the outcome to home's badge.
 */
#include "rewards/missions/ui_mission.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/missions/form_achievement.h"
#include "rewards/missions/form_daily_reward.h"
#include "rewards/wheel/form_lucky_wheel.h"
#include "screens/form_tab.h"
#include "screens/home/form_home.h"
#include "screens/ui_manager.h"

namespace dusk {

void UIMission::Init() {
  // Drawing marks the tasks that have reached their target, and the checks below rely on those
  // marks.
  UIDailyReward->RenderItemAll(UIDailyReward->dailyrewardData->lst());
  SetNotify();
  Open();
  // The tasks come first when both kinds wait, and also when nothing does.
  if (CheckDailyTask() || !CheckAchivement()) {
    ShowDailyTasks();
  } else {
    ShowAchievements();
  }
}

void UIMission::SetNotify() {
  objNotifyDailyTask->SetActive(CheckDailyTask());
  objNotifyAchivement->SetActive(CheckAchivement());
}

bool UIMission::CheckDailyTask() {
  // An empty list gives false, which leaves the badge off.
  return std::ranges::any_of(UIDailyReward->dailyrewardData->lst(), &DailyReward::IsPending);
}

bool UIMission::CheckAchivement() {
  return std::ranges::any_of(AchievementData::instance->lst(), &Achievement::IsPending);
}

void UIMission::_DailyTaskClick() {
  SoundManager::PlaySound(audioClick);
  // A tap on the tab already shown only clicks, so its page does not open a second time.
  if (!UIDailyReward->isOpened) ShowDailyTasks();
}

void UIMission::_AchivementClick() {
  SoundManager::PlaySound(audioClick);
  if (!UIAchivement->isOpened) ShowAchievements();
}

void UIMission::DailyTaskClose() { CloseIfOpen(UIDailyReward); }

void UIMission::Open() {
  // Set by hand, because FormBase::Open is not called here.
  isOpened = true;
  Self()->SetActive(true);
}

void UIMission::Close() {
  isOpened = false;
  DailyTaskClose();
  CloseIfOpen(UIAchivement);
  Self()->SetActive(false);
  UIManager::instance->formHome->notifyDailyMission->SetActive(HasAnythingToClaim());
}

void UIMission::ShowDailyTasks() {
  CloseIfOpen(UIAchivement);
  LightTab(btnDailyTask, txtDailyTaskTitle, true);
  LightTab(btnAchievement, txtAchivementTitle, false);
  UIManager::instance->formTab->SetActiveButtonSetting(false);
  UIDailyReward->Open();
}

void UIMission::ShowAchievements() {
  DailyTaskClose();
  LightTab(btnDailyTask, txtDailyTaskTitle, false);
  LightTab(btnAchievement, txtAchivementTitle, true);
  // While the lucky wheel is open the tab lights up but its page stays closed; a later tap can
  // still open it.
  if (!IsOpen(UIManager::instance->formluckyWheel)) UIAchivement->Open();
}

void UIMission::LightTab(Ref<Image> button, Ref<Text> title, bool isChosen) {
  button->sprite = isChosen ? sprButtonOn : sprButtonOff;
  title->color = isChosen ? colorTextOn : colorTextOff;
}

}  // namespace dusk
