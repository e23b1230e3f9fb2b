/*
 * Undoes the drop of a story level in exchange for a video, coins, gems or a free use, and then
 * closes the popup. A drop is pending while `LevelCurrent` is below `LevelPre`, and each way of
 * paying tests this first, so a second tap after the undo takes nothing. Coins and gems go through
 * `FinishPayment`, the free use undoes the drop directly, and the grant of a video is noticed by
 * `Update`. All of them end in the delayed close, which brings back the story map.
 */
#include "screens/story/popup_remove_down.h"

#include <fmt/core.h>

#include "core/scene/load_scene_manager.h"
#include "core/sound/sound_banks.h"
#include "core/util/utils.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "profile/config_manager.h"
#include "profile/text/tr.h"
#include "screens/form_tab.h"
#include "screens/story/form_story_play.h"
#include "screens/ui_manager.h"
#include "services/ks_interface.h"
#include "services/reward_ids.h"
#include "shop/currency/form_coins.h"

namespace dusk {
namespace {

// Makes the button usable again at each opening, because a gem payment or a free use leaves its
// own button disabled.
void Offer(Ref<Button> button, bool offered) {
  button->Self()->SetActive(offered);
  button->interactable = true;
}

}  // namespace

bool PopupRemoveDown::IsDropPending() {
  return ConfigManager::instance->LevelCurrent < ConfigManager::instance->LevelPre;
}

bool PopupRemoveDown::UndoDrop() {
  if (!IsDropPending()) return false;
  ConfigManager& profile = *ConfigManager::instance;
  profile.LevelCurrent = profile.LevelPre;
  // Moving `LevelPre` below the restored level ends the pending state: from current 4 and previous
  // 5 they become 5 and 4, so a second call answers false.
  if (profile.LevelCurrent != 0) profile.LevelPre = profile.LevelCurrent - 1;
  return true;
}

void PopupRemoveDown::Open() {
  SoundOnMenu::Instance()->PlayListSoundUi(SoundOnMenu::kPopup);
  const ConfigManager& profile = *ConfigManager::instance;
  // Exactly one of the three flags holds. One loss offers the video and coins; two losses offer
  // the free button if a use is left, and gems if none is.
  const bool isFirstLoss = profile.CountMatchLose <= 1;
  const bool isFree = !isFirstLoss && profile.FreeRemovedown >= 1;
  const bool costsGems = !isFirstLoss && !isFree;
  Offer(btnVideo, isFirstLoss);
  Offer(btnUseCoin, isFirstLoss);
  Offer(btnFreeVip, isFree);
  Offer(btnUseGem, costsGems);
  Offer(btnCancel, costsGems);
  img_Coin->SetActive(isFirstLoss);
  txt_GemYouHave->Self()->SetActive(costsGems);
  ShowBalances();
  PopupBase::Open();
}

void PopupRemoveDown::Close() {
  txtFly->SetActive(false);
  PopupBase::Close();
}

// A video's grant undoes the drop without knowing of this popup.
void PopupRemoveDown::Update() {
  if (!IsDropPending()) DelayCloseRemove();
}

void PopupRemoveDown::OnClickClose() {
  UIManager::instance->formStoryPlay->ShowMapPlay();
  Close();
}

void PopupRemoveDown::DelayCloseRemove() {
  // `Update` asks for this on each call once the drop is undone; without the check, the wait would
  // be started over and over.
  if (!closing_.IsRunning()) closing_ = StartRoutine(delayClose());
}

Routine PopupRemoveDown::delayClose() {
  co_await Seconds(0.7f);
  OnClickClose();
}

void PopupRemoveDown::WatchVideoToRemove() {
  if (IsDropPending()) KS_Interface::Current->ShowVideoAd(reward::kUndoLevelDrop);
}

void PopupRemoveDown::UseCoin() {
  if (!IsDropPending()) return;
  // A balance of exactly 2000 is enough; at 1999 nothing is spent and the shop opens with the drop
  // still pending.
  if (ConfigManager::instance->Gold < kCoinPrice) return SendToShop(FormTab::kCoinsTab);
  ConfigManager::instance->SpendGold(kCoinPrice);
  FinishPayment("UseRemoveDown_coins");
}

void PopupRemoveDown::UseGem() {
  if (!IsDropPending()) return;
  if (ConfigManager::instance->Gem < kGemPrice) return SendToShop(FormTab::kGemsTab);
  ConfigManager::instance->SpendGem(kGemPrice);
  btnUseGem->interactable = false;
  txtFly->SetActive(true);
  txtFly->Get<Animator>()->Play(kFlyState);
  FinishPayment("UseRemoveDown_gems");
}

void PopupRemoveDown::FreeVipUse() {
  // The undo comes first, so that a use is counted off only when there was a drop.
  if (!UndoDrop()) return;
  Mirrored& uses = ConfigManager::instance->FreeRemovedown;
  uses = std::max(uses - 1, 0);
  btnFreeVip->interactable = false;
  DelayCloseRemove();
}

void PopupRemoveDown::FinishPayment(std::string_view item) {
  ShowBalances();
  UndoDrop();
  KS_Interface::Current->SpendVirtualCurrency(item);
  if (LoadSceneManager::current) LoadSceneManager::current->isCheckShowRemove = 0;
  DelayCloseRemove();
}

void PopupRemoveDown::ShowBalances() {
  const ConfigManager& profile = *ConfigManager::instance;
  // Said as a balance, so that it does not read as a second price beside the button's.
  const auto youHave = [](int amount) {
    return fmt::format("{} {}", Tr(Key::YouHave), Utils::ConvertToMoneyString(amount));
  };
  txt_Coin->text = youHave(profile.Gold.Get());
  txt_GemYouHave->text = youHave(profile.Gem.Get());
}

void PopupRemoveDown::SendToShop(int tab) {
  UIManager& ui = *UIManager::instance;
  ui.formcoins->indexOpenTab = tab;
  ui.formcoins->SetTabs(TabId::kCoinShop, TabId::kHome);
  ui.formcoins->Open();
  ui.formTab->BlockTouches(false);
  ui.formStoryPlay->Close();
}

}  // namespace dusk
