// The menu controller's operations that open and close screens.
#include "match/tutorial/form_tut.h"
#include "profile/config_manager.h"
#include "profile/text/tr.h"
#include "profile/ui_constant.h"
#include "rewards/missions/ui_mission.h"
#include "rewards/videos/form_free_coins.h"
#include "rewards/videos/ui_watch_video_get_gift.h"
#include "rewards/vip/form_vip.h"
#include "rewards/wheel/form_lucky_wheel.h"
#include "screens/form_loading.h"
#include "screens/form_tab.h"
#include "screens/home/form_home.h"
#include "screens/home/form_leader_board.h"
#include "screens/menu_background.h"
#include "screens/notices/ui_notify.h"
#include "screens/popup_infor.h"
#include "screens/settings/ui_setting.h"
#include "screens/story/form_ki.h"
#include "screens/story/form_story_play.h"
#include "screens/story/popup_level.h"
#include "screens/ui_manager.h"
#include "shop/capsules/form_capsules.h"
#include "shop/currency/form_coins.h"
#include "shop/heroes/form_shop_heroes.h"
#include "shop/packs/form_pack_iap.h"

namespace dusk {

// Several ids share one screen: daily tasks and achievements use the missions panel, and the story
// list, map and briefing use the story form. Ids without a case, such as `kTitle` and `kNone`,
// give null.
Ref<FormBase> UIManager::ScreenOf(int tabId) const {
  switch (tabId) {
    case TabId::kHome: return formHome;
    case TabId::kCoinShop: return formcoins;
    case TabId::kHeroShop: return formShop;
    case TabId::kFreeRewards: return formFreeCoins;
    case TabId::kVip: return formVip;
    case TabId::kDailyTasks:
    case TabId::kAchievements: return UIMission;
    case TabId::kWheel: return formluckyWheel;
    case TabId::kStoryList:
    case TabId::kStoryMap:
    case TabId::kBriefing: return formStoryPlay;
    default: return nullptr;
  }
}

void UIManager::CloseScreens(std::initializer_list<int> tabIds) {
  for (const int tabId : tabIds) CloseIfOpen(ScreenOf(tabId));
}

// `tabId` must be one that `ScreenOf` maps to a screen, because the result is used without a null
// check. The tabs are set before `Open`, so that they are in place when it runs.
void UIManager::OpenScreen(int tabId, int backTo) {
  const Ref<FormBase> screen = ScreenOf(tabId);
  screen->SetTabs(tabId, backTo);
  screen->Open();
}

bool UIManager::CloseBriefing() { return CloseIfOpen(formStoryPlay->popupLevel); }

void UIManager::OpenTutorial() { formTut->Open(); }

// The step is stored before the tutorial opens, so that the tutorial finds the new one. A repeated
// call does nothing, as the step no longer stands at `from`.
void UIManager::AdvanceLesson(Stored<int>& step, int from, int to) {
  if (step != from) return;
  step = to;
  OpenTutorial();
}

void UIManager::OpenFormShopHeroes() {
  FadeInLoadingUI();
  PlaySoundClick();
  OpenScreen(TabId::kHeroShop, TabId::kHome);
  CloseScreens({TabId::kHome, TabId::kStoryMap, TabId::kCoinShop});
}

void UIManager::OpenShopInFormCoins() {
  // A tap is ignored until the coin shop is fully shown.
  if (ScreenOf(TabId::kCoinShop)->IsFullyShown()) OpenFormShopHeroes();
}

void UIManager::CloseFormShopHeroeS() {
  const Ref<FormBase> shop = ScreenOf(TabId::kHeroShop);
  shop->currentTabIndex = shop->_selectedTabIndex;
  shop->Close();
}

void UIManager::OpenShopCoins() {
  PlaySoundClick();
  // The return target is worked out before the hero shop is closed below; after that, the test
  // would give home.
  OpenScreen(TabId::kCoinShop, IsOpen(ScreenOf(TabId::kHeroShop)) ? TabId::kHeroShop : TabId::kHome);
  ConfigManager::instance->SetMapMenu(MenuBackground::kHome);
  CloseScreens({TabId::kHome, TabId::kHeroShop});
}

void UIManager::BackMain() {
  for (const int tabId : {TabId::kFreeRewards, TabId::kHeroShop}) {
    // While one of the two is open but not yet fully shown, the whole call is dropped, even its
    // click, so that no screen is closed halfway through opening.
    if (IsOpen(ScreenOf(tabId)) && !ScreenOf(tabId)->IsFullyShown()) return;
  }
  PlaySoundClick();
  ConfigManager::instance->SetMapMenu(MenuBackground::kHome);
  CloseScreens({TabId::kFreeRewards, TabId::kHeroShop});
  formHome->Open();
}

void UIManager::OpenFreeCoins() {
  PlaySoundClick();
  OpenScreen(TabId::kFreeRewards, TabId::kHome);
  CloseIfOpen(formHome);
}

void UIManager::OpenLuckyWheel() {
  PlaySoundClick();
  const Ref<FormBase> wheel = ScreenOf(TabId::kWheel);
  // If free rewards was open, the wheel returns there, but an open home overrides that; with
  // neither open, the earlier target stays. `OpenScreen` then receives it as `backTo`.
  if (CloseIfOpen(ScreenOf(TabId::kFreeRewards))) wheel->_selectedTabIndex = TabId::kFreeRewards;
  if (formHome->isOpened) wheel->_selectedTabIndex = TabId::kHome;
  if (!wheel->isOpened) OpenScreen(TabId::kWheel, wheel->_selectedTabIndex);
}

void UIManager::OpenVipPanel() {
  PlaySoundClick();
  const Ref<FormBase> vip = ScreenOf(TabId::kVip);
  // The first open screen in this order becomes the return target: with the hero shop and the coin
  // shop both open, it is the hero shop. With none open, the earlier target stays.
  for (const int tabId : {TabId::kHome, TabId::kHeroShop, TabId::kCoinShop, TabId::kFreeRewards}) {
    if (!IsOpen(ScreenOf(tabId))) continue;
    vip->_selectedTabIndex = tabId;
    break;
  }
  if (vip->isOpened) return;
  formTab->SetActiveButtonSetting(false);
  OpenScreen(TabId::kVip, vip->_selectedTabIndex);
}

void UIManager::CloseVipPanel() {
  if (!ScreenOf(TabId::kVip)->IsFullyShown()) return;
  PlaySoundClick();
  CloseScreens({TabId::kVip});
  formHome->Open();
}

void UIManager::_DailyMissionClick() {
  PlaySoundClick();
  // A tap while the panel is already open makes only the click sound.
  if (!UIMission->isOpened) UIMission->Init();
}

void UIManager::_WatchVideoAdsClick() {
  PlaySoundClick();
  if (UIWatchVideo) UIWatchVideo->Init();
}

void UIManager::OnClickOpenDailyDay() {
  PlaySoundClick();
  formGiftDay->SetActive(true);
  formTab->SetActiveButtonSetting(false);
}

void UIManager::OpenPack(int id) {
  PlaySoundClick();
  formPackIAP->idPack = id;
  formPackIAP->Open();
}

void UIManager::OpenSettingGame() { formHome->OnSetting(); }

void UIManager::OpenLeaderBoard() {
  PlaySoundClick();
  formLeaderBoard->Open();
  formHome->Close();
}

void UIManager::OpenLoadingScene() {
  formLoading->Open();
  ConfigManager::instance->LevelSelected = ConfigManager::instance->LevelMax;
  PlaySoundClick();
  CloseBriefing();
  CloseScreens({TabId::kStoryMap});
}

void UIManager::ShowDialogCoin() { formcoins->popInfor->Open(); }

bool UIManager::HasAnyHeroPassed(int level) {
  for (int hero = 1; hero <= kPlayableHeroCount; ++hero) {
    // The stored level must be strictly higher: at 4 it passes the teammate gate of 3 but not the
    // capsule gate of 4. One such hero is enough.
    if (ConfigManager::StoredLevelMax(hero) > level) return true;
  }
  return false;
}

// The sound is played in either case, but the reason is shown only if there is a `uiNotify`.
void UIManager::Refuse(Key reason) {
  PlaySoundRefused();
  if (uiNotify) uiNotify->Init(UIConstant::GlobalData::GetStringRefused(reason));
}

void UIManager::OpenFormKi() {
  // Leaves before the flag below is set, so that a refused tap does not count as having seen the
  // teammates.
  if (!HasAnyHeroPassed(kTeammateGateLevel)) return Refuse(Key::PassLevel5PalloToUnlockTeammate);
  PlaySoundClick();
  CapsuleLesson::seenTeammates = 1;
  formKi->Open();
  formTab->SetActiveButtonSetting(false);
}

void UIManager::OpenCapsule() {
  if (!HasAnyHeroPassed(kCapsuleGateLevel)) return Refuse(Key::PassLevel5PalloToUnlockCapsules);
  PlaySoundClick();
  // Has an effect only while the lesson stands at `kOpenCapsules`, so later visits do not bring up
  // the tutorial from here.
  AdvanceLesson(CapsuleLesson::step, CapsuleLesson::kOpenCapsules, CapsuleLesson::kOpenFreeCapsule);
  CapsuleLesson::seenCapsules = 1;
  formCapsules->Self()->SetActive(true);
  formTab->SetActiveButtonSetting(false);
}

}  // namespace dusk
