// The service facade: the one object through which the game asks for videos and real-money offers, reads the remotely
// tuned values and promotes other games. It lives across scenes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "services/remote/remote_values.h"
#include "services/reward_ids.h"
#include "services/store/catalog.h"

namespace dusk {

class Image;
class Text;

class KS_Interface : public Component, public RemoteValues {
 public:
  static constexpr int DownloadRewardCoins = 5000;
  // Holds the `packageName` of the promoted game whose link the player followed last.
  static constexpr std::string_view kDownloadedKey = "Downloaded";
  static inline Ref<KS_Interface> Current;

  int RewardId = 0;  // A reward that arrives pays the id asked for last.
  int ItemId = 0;

  // From the feed.
  int saleEnable = 0;
  float propo_sale = 0;  // percent
  std::vector<std::string> linkApp;
  std::vector<std::string> linkIcon;

  // The game that the more-games rotation picked last.
  std::string UrlMoreGame;
  std::string UrlIconMoreGame;

  void Awake() override;
  void Update() override { GrantWaitingPurchases(); }
  void HandleRemoteUpdate();

  // Videos. The grant comes later, or never, and once for each video shown.
  void ShowVideoAd(int id);
  void ShowInterstitialAd();
  void OnRewardAdcallback() { isSuccessWatchVideo_ = true; }
  void HandlerCloseVideo();
  void OnFailedAdVideo();

  // Purchases. The caller shows the wait panel, and either answer hides it.
  void PurchaseItem(int itemId);
  void PurchaseSuccsseCallBack(std::string_view productId);
  void PurchaseErrorCallBack() { StartRoutine(delayDisLoadingPanel()); }
  // What a coin or gem pack of that size pays now.
  int WithSaleBonus(int amount) const;

  // More games.
  bool HasMoreGames() const { return !linkApp.empty(); }
  void RandomIconMoregame(Ref<Image> img);
  void StopRandomMoreGame(Ref<Image> img);
  void StopRandomIcon() { CancelInvoke(); }
  void clickMoreGame();
  void EnablePushPopup(Ref<Text> txt_push, Ref<Image> imgPush);
  // Whether the promoted game's page was opened.
  bool ClickDownloadGame();

  // Hooks for an analytics service. None of them has an effect.
  void LogEventCustom(std::string_view /*name*/) {}
  void SpendVirtualCurrency(std::string_view /*itemName*/) {}
  void select_content(int /*itemId*/) {}
  void UseBeans() {}
  void UnlockTransform(int /*level*/, int /*idHero*/) {}
  void unlock_achievement(std::string_view /*id*/) {}
  void tutorial_complete(std::string_view /*id*/) {}
  void VipClaimed(int /*level*/) {}
  void level_up(int /*level*/, int /*idHero*/) {}
  void CheckRateApp() {}
  void CountWatchVideoEarnGems() {}
  void RateInApp() {}

 private:
  struct Rotation {
    Ref<Image> image;
    RoutineHandle routine;
  };
  // A picture of another game, once its download and decoding have ended.
  struct Icon {
    bool isSettled = false;
    Sprite sprite;  // none when it could not be had
  };

  void GrantWaitingPurchases();
  Routine delayDisLoadingPanel();

  Routine RandomMoreGame(Ref<Image> img);
  void GeneralIcon(Ref<Image> img);
  void RandomApp();
  Routine createIcon(Ref<Image> img);
  Routine createIconPush(Ref<Image> img);
  Routine ShowIcon(Ref<Image> img, std::string address);
  Routine FetchIcon(std::shared_ptr<Icon> icon, std::string address);

  bool isSuccessWatchVideo_ = true;
  bool isRewardDue_ = false;  // A video was shown and has neither paid nor closed unwatched.
  std::vector<Rotation> rotations_;
  std::map<std::string, std::shared_ptr<Icon>> icons_;
};

}  // namespace dusk
