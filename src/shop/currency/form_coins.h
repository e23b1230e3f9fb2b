// The currency shop of both scenes: packs of coins, gems and beans for money, boosters for gems, the two lasting
// offers, and three videos that rest after use. It starts purchases and videos; the service facade pays them.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "rewards/reward_item.h"
#include "screens/form_base.h"
#include "services/reward_ids.h"
#include "shop/resting_video.h"

namespace dusk {

class GEAnimCoins;
class Image;
class PopupInfor;

struct BoosterOffer {
  int gems;
  RewardItem boosters;
  std::string_view event;
};

inline constexpr std::array kBoosterOffers{
    BoosterOffer{.gems = 8, .boosters = {RewardType::BoosterHP, 5}, .event = "BUY_Booster_HP_5_Nhay"},
    BoosterOffer{.gems = 9, .boosters = {RewardType::BoosterDMG, 5}, .event = "BUY_Booster_DMG_5_Nhay"},
    BoosterOffer{.gems = 14, .boosters = {RewardType::BoosterHP, 10}, .event = "BUY_Booster_HP_10_Nhay"},
    BoosterOffer{.gems = 16, .boosters = {RewardType::BoosterDMG, 10}, .event = "BUY_Booster_DMG_10_Nhay"},
};

class FormCoins : public FormBase {
 public:
  // The labels of one coin or gem pack: its amount alone or, during a sale, struck out beside the larger one.
  struct PackRow {
    Ref<Text> once, normal, earning;
    Ref<Object> saleMarker;
  };

  void Start() override;
  void Update() override;
  void Open() override;
  void Close() override;
  void ClosePanel();
  void SelectTab(int index);

  void BuyCoin(int itemId) { Buy(itemId); }
  void BuyBeans(int itemId) { Buy(itemId); }
  void BuyGems(int itemId) { Buy(itemId); }
  void BuyRemoveAds(int itemId) { Buy(itemId); }
  void BuyDoubleCoin(int itemId) { Buy(itemId); }
  void BuyBooster(int index);

  void WatchVideoToEarnCoins() { coinVideo.Watch(); }
  void WatchVideoToEarnGem() { gemVideo.Watch(); }
  void WatchVideoToEarnBeans() { beanVideo.Watch(); }
  // A video has paid: these start its rest.
  void CallVideoCoin();
  void CallVideoGem();
  void CallVideoBean();

  // The first is what the purchase gives; the second also shows it.
  static void GrantRemoveAds();
  void PurchaseSuccessRemoveAds();

  int indexOpenTab = 0;  // For the next opening only.

  std::vector<PackRow> coinRows, gemRows;
  std::vector<Ref<Text>> txtCoinAddbean;
  RestingVideo coinVideo{reward::kShopCoins, Cooldown("Watchedvideo_Shop")};
  RestingVideo gemVideo{reward::kShopGem, Cooldown("WatchedVideo_ShopGems")};
  RestingVideo beanVideo{reward::kBean, Cooldown("Watchedvideo_ShopBeans")};

  std::vector<Ref<Image>> tabs;
  std::vector<Ref<Text>> txtTabs;
  std::vector<Ref<Object>> lstScrolls;
  Sprite sprTabs_Select, sprTabs_NotSelect;
  Color colorTabOn, colorTabOff;

  Ref<Object> obj_DoubleCoin, obj_removeForever;
  Ref<Object> btnCloseIngame;
  Ref<PopupInfor> popInfor;
  Ref<GEAnimCoins> animCoins;

 private:
  static void Buy(int itemId);
  static void ShowAmounts(const std::vector<PackRow>& rows, std::span<const int> amounts);
  void HideOwnedOffers();
  void ResumeMatch();
};

}  // namespace dusk
