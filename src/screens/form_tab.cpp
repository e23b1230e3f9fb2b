/*
 * Fills the top bar's balances, gates its touches and runs the shortcuts to the coin shop, the
 * free rewards and the heroes. In the menu, a shortcut to the shop or the rewards clears the open
 * screens through LeaveForShortcut, whose answer becomes the place Back returns to. Without a
 * UIManager, OpenShop works on the battle's own shop and OpenFreeCoin does nothing.
 */
#include "screens/form_tab.h"

#include "engine/ui/button.h"
#include "match/game_manager.h"
#include "rewards/wheel/form_lucky_wheel.h"
#include "screens/ui_manager.h"
#include "shop/currency/form_coins.h"

namespace dusk {

void FormTab::Open() {
  GetInfor();
  FormBase::Open();
}

void FormTab::GetInfor() {
  GetCoins(txt_coins);
  GetGems(txt_Gems);
  GetBeans(txt_beans);
}

void FormTab::SetActiveButtonSetting(bool shown) {
  if (btnSetting) btnSetting->Self()->SetActive(shown);
}

// Keeps the caller's wish apart from the timed holds: a screen that unblocks the bar during a hold
// leaves it blocked until holds_ is back at 0.
void FormTab::BlockTouches(bool blocked) {
  isBlocked_ = blocked;
  FormBase::BlockTouches(isBlocked_ || holds_ > 0);
}

// Holds are counted, so they may overlap: with two running, the first to end takes holds_ from 2
// to 1 and the bar stays blocked.
void FormTab::HoldFor(float seconds) {
  ++holds_;
  BlockTouches(isBlocked_);
  After(seconds, [this] {
    --holds_;
    BlockTouches(isBlocked_);
  });
}

bool FormTab::IsWheelSpinning() const {
  return IsOpen(uimanager->formluckyWheel) && uimanager->formluckyWheel->isPlaying;
}

// Closes every screen that a shortcut may find open. Back returns to the hero shop or the story map, else home.
int FormTab::LeaveForShortcut() {
  int backTo = TabId::kHome;
  if (CloseIfOpen(uimanager->ScreenOf(TabId::kHeroShop))) backTo = TabId::kHeroShop;
  // The answer is kept because a map that had the briefing open must come back with it, not bare.
  const bool wasBriefing = uimanager->CloseBriefing();
  if (CloseIfOpen(uimanager->ScreenOf(TabId::kStoryMap))) backTo = wasBriefing ? TabId::kBriefing : TabId::kStoryMap;
  uimanager->CloseScreens(
      {TabId::kHome, TabId::kFreeRewards, TabId::kCoinShop, TabId::kDailyTasks, TabId::kVip, TabId::kWheel});
  CloseTeammates();
  CloseCapsules();
  CloseDailyGift();
  return backTo;
}

void FormTab::OpenShop(int id) {
  if (!uimanager) {
    const Ref<FormCoins> shop = GameManager::instance->formShops;
    if (shop->isOpened) return;
    shop->indexOpenTab = id;
    shop->SelectTab(id);
    return;
  }
  uimanager->PlaySoundClick();
  if (IsWheelSpinning()) return;
  uimanager->formcoins->indexOpenTab = id;
  // With the shop already on top only the page changes, so Back keeps its target.
  if (uimanager->formcoins->isOpened && idTab == TabId::kCoinShop) return uimanager->formcoins->SelectTab(id);
  uimanager->OpenScreen(TabId::kCoinShop, LeaveForShortcut());
}

void FormTab::OpenFreeCoin() {
  if (!uimanager) return;
  uimanager->PlaySoundClick();
  if (IsOpen(uimanager->ScreenOf(TabId::kFreeRewards)) || IsOpen(uimanager->ScreenOf(TabId::kStoryMap))) return;
  if (!IsWheelSpinning()) uimanager->OpenScreen(TabId::kFreeRewards, LeaveForShortcut());
}

void FormTab::OpenHeroes() {
  uimanager->OpenFormShopHeroes();
  uimanager->CloseBriefing();
}

}  // namespace dusk
