/*
 * Runs the currency shop in the menu and over a match, telling the two apart by whether UIManager
 * has an instance. Open reloads the video rests, hides offers already owned and redraws the pack
 * amounts for a sale; Close hides the lists and, in a match, lets play go on. Booster purchases
 * are settled here in gems, while packs go to BeginPurchase and videos to their RestingVideo.
 */
#include "shop/currency/form_coins.h"

#include "core/time/time_text.h"
#include "core/util/utils.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fighters/hero/player_view.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "match/result/form_save_me.h"
#include "profile/config_manager.h"
#include "profile/text/tr.h"
#include "profile/variable_system.h"
#include "rewards/reward_item.h"
#include "screens/form_tab.h"
#include "screens/motion/move_groups.h"
#include "screens/popup_infor.h"
#include "screens/ui_manager.h"
#include "services/ks_interface.h"
#include "shop/purchase.h"

namespace dusk {

void FormCoins::Start() {
  for (std::size_t row = 0; row < txtCoinAddbean.size(); ++row) {
    // Each label needs its entry in the pack table, because `at` throws past the end.
    txtCoinAddbean[row]->text = GainText(kBeanPackCoins.at(row));
  }
}

void FormCoins::Update() {
  for (RestingVideo* video : {&beanVideo, &coinVideo, &gemVideo}) video->Draw(ShortClockText);
}

void FormCoins::Open() {
  // One that is still fading out is active too, and has to come back all the same.
  if (!isOpened || !Self()->IsActive()) {
    animCoins->MoveIn();
    FormBase::Open();
  }
  if (!UIManager::instance) GameManager::instance->formTabs->Open();
  btnCloseIngame->SetActive(!UIManager::instance);
  // A rest may have ended while the shop was closed, so the stored ends are read afresh.
  for (RestingVideo* video : {&beanVideo, &coinVideo, &gemVideo}) video->cooldown.Load();
  HideOwnedOffers();
  // The requested tab is used up here: after an opening on tab 2, the next one starts on tab 0
  // unless it is asked for again.
  SelectTab(std::exchange(indexOpenTab, 0));
  ShowAmounts(coinRows, kCoinPackCoins);
  ShowAmounts(gemRows, kGemPackGems);
}

void FormCoins::Close() {
  animCoins->MoveOut();
  if (!UIManager::instance) ResumeMatch();
  HideOwnedOffers();
  for (const Ref<Object> list : lstScrolls) list->SetActive(false);
  FormBase::Close();
}

// In the menu the tab bar's Back handling takes over; a match has no such screen stack, so the
// shop closes itself.
void FormCoins::ClosePanel() {
  if (UIManager::instance) return UIManager::instance->formTab->OnClickBack();
  Close();
}

void FormCoins::SelectTab(int index) {
  UIManager::ClickIfInMenu();
  ShowOnly(lstScrolls, index);
  for (int i = 0; i < std::ssize(tabs); ++i) {
    tabs[i]->sprite = i == index ? sprTabs_Select : sprTabs_NotSelect;
    txtTabs[i]->color = i == index ? colorTabOn : colorTabOff;
  }
}

void FormCoins::BuyBooster(int index) {
  UIManager::ClickIfInMenu();
  // The index comes from outside, and a plain array access does not check it.
  if (index < 0 || index >= std::ssize(kBoosterOffers)) return;
  const BoosterOffer& offer = kBoosterOffers[index];
  ConfigManager& profile = *ConfigManager::instance;
  // Having exactly the price is enough. Offer 0 costs 8 gems: a player with 7 gets the message and
  // nothing is taken, one with 8 ends at 0.
  if (profile.Gem < offer.gems) return popInfor->Show(Tr(Key::NotEnoughGems));

  profile.SpendLogManager(false, offer.gems, "Shop", 0);
  profile.SpendGem(offer.gems);
  // Pay grants the boosters; ShowReward further down is for display, so the order keeps the grant
  // ahead of the popup.
  offer.boosters.Pay();
  KS_Interface::Current->LogEventCustom(offer.event);
  ShowReward(offer.boosters);
}

// The length of each rest comes from the service settings, read at the moment the video has paid.
void FormCoins::CallVideoCoin() { coinVideo.cooldown.Start(KS_Interface::Current->timeShopCoin); }
void FormCoins::CallVideoGem() { gemVideo.cooldown.Start(KS_Interface::Current->timeShopGems); }
void FormCoins::CallVideoBean() { beanVideo.cooldown.Start(KS_Interface::Current->timeShopBeans); }

// Static, so the purchase can be granted without the shop form; the flag is what HideOwnedOffers
// checks afterwards.
void FormCoins::GrantRemoveAds() {
  VariableSystem::IsRemoveAdsForever = true;
  ConfigManager::instance->AddGold(kRemoveAdsCoins);
}

void FormCoins::PurchaseSuccessRemoveAds() {
  GrantRemoveAds();
  HideOwnedOffers();
  // A match shows no message, and a mark left on its popup would turn the next refusal into congratulations.
  if (!UIManager::instance) return;
  popInfor->isSuccess = true;
  UIManager::instance->ShowDialogCoin();
}

void FormCoins::Buy(int itemId) { BeginPurchase(itemId); }

// The rows are matched to the amounts by index, so there must be at least as many amounts as rows.
// Without a sale only `once` shows; with one, `normal` carries the same plain amount and `earning`
// the amount with the bonus.
void FormCoins::ShowAmounts(const std::vector<PackRow>& rows, std::span<const int> amounts) {
  const bool isSale = KS_Interface::Current->saleEnable != 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PackRow& row = rows[i];
    row.once->Self()->SetActive(!isSale);
    for (const auto shown : {row.normal->Self(), row.earning->Self(), row.saleMarker}) shown->SetActive(isSale);
    row.once->text = row.normal->text = Utils::ConvertToMoneyString(amounts[i]);
    row.earning->text = Utils::ConvertToMoneyString(KS_Interface::Current->WithSaleBonus(amounts[i]));
  }
}

// This only ever hides, so it can be repeated at any time, and both opening and closing do so.
void FormCoins::HideOwnedOffers() {
  if (ConfigManager::instance->IapDouble == 1) obj_DoubleCoin->SetActive(false);
  if (VariableSystem::IsRemoveAdsForever) obj_removeForever->SetActive(false);
}

// Undoes what the revive offer or the bean button did to hold the match for the shop.
void FormCoins::ResumeMatch() {
  const GameManager& match = *GameManager::instance;
  match.formSaveMe->pauseRun = false;
  match.formTabs->Close();
  // The revive offer may still be open beneath the shop, and its gem count may have changed here.
  if (match.formSaveMe->isOpened) match.formSaveMe->ShowGems();
  match.gameView->isChangeMap = false;
  // The match may have no hero view at this point.
  if (const auto hero = match.gameView->playerView) hero->capsulecoll->SetEnabled(true);
}

}  // namespace dusk
