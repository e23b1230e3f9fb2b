// What a completed purchase or a watched video gives. Each grant pays first, and then tells the screens that are there.
#include <array>

#include "engine/ui/text.h"
#include "match/result/form_end_game.h"
#include "match/result/form_save_me.h"
#include "profile/config_manager.h"
#include "profile/text/tr.h"
#include "rewards/popups/form_gift_reward.h"
#include "rewards/videos/form_free_coins.h"
#include "rewards/videos/ui_watch_video_get_gift.h"
#include "rewards/vip/mission_vip.h"
#include "screens/guides/form_guide_booster.h"
#include "screens/home/form_home.h"
#include "screens/popup_infor.h"
#include "screens/story/form_story_play.h"
#include "screens/story/popup_level.h"
#include "screens/story/popup_remove_down.h"
#include "services/ks_interface.h"
#include "services/loaded_screens.h"
#include "shop/currency/form_coins.h"
#include "shop/packs/form_pack_iap.h"
#include "shop/packs/popup_gift_pack.h"

namespace dusk {
namespace {

// `GrantShopCoins` and `GrantCoinDialog` announce this amount with a text whose key names 200
// coins, so the number and the text have to change together.
constexpr int kShopVideoCoins = 200;

using enum FormGiftReward::GiftId;

// The popup may not be loaded. The grant is already paid by then, so just the announcement is
// dropped.
void ShowGift(int gift, int amount) {
  if (const Ref<FormGiftReward> popup = loaded::GiftPopup()) popup->Show(gift, amount);
}

void LogEvent(std::string_view name) { KS_Interface::Current->LogEventCustom(name); }

void ShowPurchaseSuccess() {
  const Ref<FormCoins> shop = loaded::Shop();
  if (!shop) return;
  // Set ahead of `Show`, so that the popup already has the outcome when it opens.
  shop->popInfor->isSuccess = true;
  shop->popInfor->Show(Tr(Key::YourPurchaseWasSuccessful));
}

void Congratulate(Key received) {
  loaded::Shop()->popInfor->Show(Tr(Phrase("notices.exclaim_above"), Tr(Key::Congratulations), Tr(received)));
}

// Takes the pack's position from 0. Pack 0 logs "IAP_Success_StartPack_InMenu" when there is a
// `UIManager` and "IAP_Success_StartPack_InGame" otherwise; pack 4 logs "IAP_Success_Unble_Pack"
// in both cases.
void LogPackEvent(int pack) {
  constexpr std::array kNames{"StartPack",  "GreatPack",  "SuperPack",   "Incre_Pack",
                              "Unble_Pack", "Invin_Pack", "Perfect_Pack"};
  constexpr int kPacksOfferedAfterMatches = 3;
  const char* place = pack >= kPacksOfferedAfterMatches ? "" : UIManager::instance ? "_InMenu" : "_InGame";
  LogEvent(std::string("IAP_Success_") + kNames.at(pack) + place);
}

// Uses `UIManager` without a check, as do other grants whose row in `kVideoGrants` leaves
// `isAlsoInMatch` false: `RewardSuccessVideo` does not call them unless the manager exists.
bool GrantFreeCoins(ConfigManager& profile) {
  profile.AddGold(FormFreeCoins::kVideoCoins);
  profile.AddLogManager(true, FormFreeCoins::kVideoCoins, FormFreeCoins::kLogPlace, 0);
  if (const auto screen = UIManager::instance->formFreeCoins; IsOpen(screen)) screen->CallTimeWatchVideoCoin();
  ShowGift(kCoins, FormFreeCoins::kVideoCoins);
  return true;
}

bool GrantFreeGem(ConfigManager& profile) {
  profile.AddGem(1);
  profile.AddLogManager(false, 1, FormFreeCoins::kLogPlace, 0);
  UIManager::instance->formFreeCoins->CallTimeWatchVideoGem();
  KS_Interface::Current->CountWatchVideoEarnGems();
  ShowGift(kGems, 1);
  return true;
}

// Answers whether the video paid anything: an undo with no drop to take back does not.
bool GrantUndo(ConfigManager&) { return PopupRemoveDown::UndoDrop(); }

// Can run in the menu or in a match. The menu shows the gift popup; a match has its own gold
// display to update and uses the shop's notice instead. `GameManager` needs no check in that
// branch, because `RewardSuccessVideo` lets a grant through without a `UIManager` only if there is
// a match.
bool GrantShopCoins(ConfigManager& profile) {
  profile.AddGold(kShopVideoCoins);
  loaded::Shop()->CallVideoCoin();
  if (UIManager::instance) {
    ShowGift(kCoins, kShopVideoCoins);
  } else {
    GameManager::instance->UpdateGold();
    Congratulate(Key::YouHaveReceived200Coins);
  }
  return true;
}

// Follows the same two paths as `GrantShopCoins`, and also logs under a different event name for
// each place.
bool GrantShopGem(ConfigManager& profile) {
  profile.AddGem(1);
  loaded::Shop()->CallVideoGem();
  LogEvent(UIManager::instance ? "WatchVideo_EarnGem_InShopWMenu" : "WatchVideo_EarnGem_Ingame");
  if (UIManager::instance) {
    ShowGift(kGems, 1);
  } else {
    GameManager::instance->UpdateGem();
    Congratulate(Key::YouHaveReceived1Gem);
  }
  return true;
}

bool GrantShopBean(ConfigManager& profile) {
  profile.AddBean(1);
  loaded::Shop()->CallVideoBean();
  ShowGift(kBeans, 1);
  return true;
}

bool GrantCoinDialog(ConfigManager& profile) {
  profile.AddGold(kShopVideoCoins);
  Congratulate(Key::YouHaveReceived200Coins);
  return true;
}

bool GrantBooster(ConfigManager& profile) {
  const UIManager& ui = *UIManager::instance;
  // Read before the guide is closed below, since the guide holds the choice. Any id other than the
  // health booster's is paid as a damage booster.
  const int booster = ui.formGuideBooster->idBooster;
  const bool isHealth = booster == PopupLevel::kHealthBooster;
  (isHealth ? profile.HPBooster : profile.DMGBooster) += 1;
  ui.formGuideBooster->Close();
  ui.formStoryPlay->popupLevel->Tick(booster, true);
  ShowGift(isHealth ? kHpBooster : kDmgBooster, 1);
  return true;
}

bool GrantDoubleReward(ConfigManager& profile) {
  // Adds nothing to a balance now. The flag stays on the profile for the coming match, to be used
  // when its reward is settled.
  profile.isDoubleRewarded = true;
  UIManager::instance->formStoryPlay->popupLevel->ShowDoubled();
  LogEvent("WatchVideo_ToX2Reward_OnMap");
  return true;
}

bool GrantGiftPanel(ConfigManager&) {
  if (const auto panel = UIManager::instance->UIWatchVideo) panel->WatchVideoSuccessful();
  return true;
}

// One row for each video reward. A row that leaves out the last field is paid in the menu alone;
// `true` also allows it during a match, where there is no `UIManager`, so such a grant must cope
// with both.
struct VideoGrant {
  int id;
  bool (*grant)(ConfigManager&);
  bool isAlsoInMatch = false;
};

constexpr VideoGrant kVideoGrants[] = {
    {reward::kFreeCoins, GrantFreeCoins},       {reward::kUndoLevelDrop, GrantUndo, true},
    {reward::kShopCoins, GrantShopCoins, true}, {reward::kBean, GrantShopBean},
    {reward::kCoinDialog, GrantCoinDialog},     {reward::kShopGem, GrantShopGem, true},
    {reward::kFreeGem, GrantFreeGem},           {reward::kBooster, GrantBooster},
    {reward::kDoubleReward, GrantDoubleReward}, {reward::kGiftPanel, GrantGiftPanel},
};

}  // namespace

void ConfigManager::PurchaseSuccessCoin(int id) {
  // The id less the first coin pack's id is the position in the table, so the ids must run without
  // gaps in table order. The bonus is added once, here, so that the mission, the balance, the log
  // and the popup agree on one number.
  const int coins = KS_Interface::Current->WithSaleBonus(kCoinPackCoins.at(id - item::kFirstCoinPack));
  if (MissionVIP::instance) MissionVIP::instance->CoinEarn += coins;
  AddGold(coins);
  AddLogManager(true, coins, "Shop", 0);
  ShowGift(kCoins, coins);
}

// A bean pack pays beans and coins from two tables read at the same position, so their entries
// have to line up.
void ConfigManager::PurchaseSuccessBeans(int id) {
  AddBean(kBeanPackBeans.at(id - item::kFirstBeanPack));
  AddGold(kBeanPackCoins.at(id - item::kFirstBeanPack));
  // Passes the new total, not the amount bought, so it has to follow `AddBean`.
  if (GameManager::instance) GameManager::instance->SetCountBeans(Beans);
  ShowPurchaseSuccess();
}

void ConfigManager::PurchaseSuccessGems(int id) {
  const int gems = KS_Interface::Current->WithSaleBonus(kGemPackGems.at(id - item::kFirstGemPack));
  AddGem(gems);
  AddLogManager(false, gems, "Shop", 0);
  ShowGift(kGems, gems);
  // Comes after the gems are added, so that a revive offer on screen can show the new balance.
  if (const Ref<FormSaveMe> offer = loaded::OpenReviveOffer()) offer->ShowGems();
}

// The purchase is stored first and holds from then on. Outside a match the work ends with the
// shop; in a match the result form is told before the current reward is doubled.
void ConfigManager::PurchaseSuccessDoubleCoin() {
  IapDouble = 1;
  ShowPurchaseSuccess();
  if (const Ref<FormCoins> shop = loaded::Shop()) shop->obj_DoubleCoin->SetActive(false);
  if (!GameManager::instance) return;

  GameManager::instance->formEndGame->SetX2IAP();
  // Bought on the result screen, it doubles this match too, in the frame that pays for it.
  GameManager::instance->DoubleCoinsBought();
}

void ConfigManager::PurchaseSuccessPack(int id) {
  const int pack = id - item::kFirstMoneyPack;
  // Looked up before anything is paid, so an id outside the table throws with the balances
  // untouched.
  const MoneyPack& contents = kMoneyPacks.at(pack);
  AddGold(contents.coins);
  AddLogManager(true, contents.coins, "Pack", 0);
  AddGem(contents.gems);
  AddLogManager(false, contents.gems, "Pack", 0);
  AddBean(contents.beans);
  AddHPBooster(contents.hpBoosters);
  // The fifth gift depends on the kind of pack. An amount of 3 means 3 normal and 3 rare capsules
  // in a special pack, and 3 damage boosters in another.
  if (contents.isSpecial) {
    AddCapsuleNormal(contents.fifthGift);
    AddCapsuleRare(contents.fifthGift);
  } else {
    AddDMGBooster(contents.fifthGift);
  }
  BoughtPack(pack) = 1;
  LogPackEvent(pack);

  // Display alone: without the offer on screen the contents popup is skipped, and all that was
  // paid above stands.
  if (const Ref<FormPackIAP> offer = loaded::PackOffer()) {
    offer->ShowPack(pack);  // The contents popup reads its amounts there.
    loaded::PackContents()->isPackSpecial = contents.isSpecial;
    loaded::PackContents()->Init(contents.isSpecial);
    offer->Close();
  }
  if (GameManager::instance) GameManager::instance->SetCountBeans(Beans);
  if (UIManager::instance) UIManager::instance->formHome->CheckShowPack();
}

// Runs the first row that has this id and is allowed where the player is. In a match without a
// `UIManager`, `reward::kShopGem` is paid, while `reward::kBean` finds no usable row and answers
// false with nothing given. Otherwise the answer is the grant's own, which lets an undo report
// that it did nothing.
bool ConfigManager::RewardSuccessVideo(int id) {
  for (const VideoGrant& video : kVideoGrants) {
    if (video.id == id && (UIManager::instance || (video.isAlsoInMatch && GameManager::instance))) {
      return video.grant(*this);
    }
  }
  return false;
}

}  // namespace dusk
