/*
 * Builds the missions screen, with one panel holding two pages, daily tasks and achievements, and
 * a tab for each. The UIMission component keeps the tabs, their notice badges and both pages, and
 * receives the tab clicks. Both pages start hidden, so nothing shows in the panel until one of
 * them is opened.
 */
#include "rewards/missions/form_achievement.h"
#include "rewards/missions/form_daily_reward.h"
#include "rewards/missions/ui_mission.h"
#include "scenes/menu/rewards/menu_rewards.h"
#include "scenes/shared/rewards/celebration.h"
#include "scenes/shared/rewards/mission_cards.h"
#include "widgets/kit.h"

namespace dusk {

using namespace kit;

namespace {

// Both forms go through here so that they get the same set-up: their own tab, home as the second
// tab, and a link back to the screen. A new Form type needs SetTabs, isInMenu and myParent.
template <class Form>
Ref<Form> AddPage(Ref<UIMission> screen, Ref<Object> panel, const char* name, int tab) {
  const auto page = Page(panel, name).Hidden().Add<Form>();
  page->SetTabs(tab, TabId::kHome);
  page->isInMenu = true;
  page->myParent = screen;
  return page;
}

}  // namespace

Ref<UIMission> BuildMissions(Ref<Object> parent, Ref<DailyrewardData> tasks) {
  const auto root = Modal(parent, "UIMission").Hidden();
  Backdrop(root, "Background/bg_3").Tint(kMuted);
  const auto screen = root.Add<UIMission>();
  screen->audioClick = AddSound(root, "sound/click");
  screen->sprButtonOn = Sprite("ui/tab_on");
  screen->sprButtonOff = Sprite("ui/tab");
  screen->colorTextOn = kCream;
  screen->colorTextOff = kMuted;

  // The tabs are made before the panel, so the panel is drawn over their lower edge where the two
  // overlap.
  const auto board = Group(root, kMissionPanelPixels.x, kMissionPanelPixels.y).At(0, -104).PopIn();
  const auto dailyTab = Tab(board, Key::DailyTask, Icon::Missions).Size(500, 96).TopLeft(310, -42);
  dailyTab.FaceInto(screen->btnDailyTask).CaptionInto(screen->txtDailyTaskTitle);
  screen->objNotifyDailyTask = Badge(dailyTab.OnClick(BIND(screen, UIMission, _DailyTaskClick)));
  const auto trophyTab = Tab(board, Key::Achievement, Icon::Trophy).Size(500, 96).TopLeft(830, -42);
  trophyTab.FaceInto(screen->btnAchievement).CaptionInto(screen->txtAchivementTitle);
  screen->objNotifyAchivement = Badge(trophyTab.OnClick(BIND(screen, UIMission, _AchivementClick)));

  const auto panel = Panel(board, kMissionPanelPixels.x, kMissionPanelPixels.y);
  const auto daily = screen->UIDailyReward =
      AddPage<FormDailyReward>(screen, panel, "FormDailyReward", TabId::kDailyTasks);
  // The task data is set before the cards are added, so that it is in place for whatever the cards
  // read from the form.
  daily->dailyrewardData = tasks;
  AddTaskCards(daily, daily->Self());
  CloseButton(daily->Self()).TopRight(10, 0).OnClick(BIND(daily, FormDailyReward, ClosePanel));

  const auto trophies = screen->UIAchivement =
      AddPage<FormAchievement>(screen, panel, "FormAchievement", TabId::kAchievements);
  AddAchievementCards(trophies, trophies->Self());
  CloseButton(trophies->Self()).TopRight(10, 0).OnClick(BIND(trophies, FormAchievement, ClosePanel));
  return screen;
}

}  // namespace dusk
