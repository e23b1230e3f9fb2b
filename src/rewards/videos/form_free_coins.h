// The screen of free rewards: a video for coins and one for a gem, each with a cool-down that goes on while the game is
// off, a one-time reward for joining the community, and the link to the game's store page.
#pragma once

#include <string>

#include "screens/form_base.h"
#include "services/reward_ids.h"
#include "shop/resting_video.h"

namespace dusk {

class Button;
class FormGiftReward;
class GEAnimFreeCoin;
class PopupInfor;

class FormFreeCoins : public FormBase {
 public:
  static constexpr int kVideoCoins = 500;
  static constexpr int kJoinCoins = 1500;
  static constexpr char kLogPlace[] = "ShopFree";

  void Update() override;
  void Open() override;
  void Close() override;

  virtual void _DailyGiftClick();
  void WatchVideo() { coinVideo.Watch(); }
  void WatchVideoToEarnGem() { gemVideo.Watch(); }
  // The grants call these to start the cool-down.
  void CallTimeWatchVideoCoin();
  void CallTimeWatchVideoGem();
  void JoinCommunity();
  void SetJoinGroup();
  void Rate();
  Routine DisableButtonForSeconds(Ref<Object> button, float seconds);

  RestingVideo coinVideo{reward::kFreeCoins, Cooldown("Watchedvideo_Free", Cooldown::Form::Packed)};
  RestingVideo gemVideo{reward::kFreeGem, Cooldown("Watchedvideo_FreeGem_", Cooldown::Form::Packed)};
  Ref<PopupInfor> popupInfor;
  Ref<FormGiftReward> formGiftReward;
  Ref<GEAnimFreeCoin> animFreeCoin;
  Ref<Button> btnRate;
  Ref<Text> txtRate, txtGoldJoinGroup, txtJoinGroup;
  bool isJoinGroup = false;
  std::string str_linkGrJoin;
  std::string communityAppLink;  // Opens the group in the social network's own app.
  std::string storePage;

 private:
  void ShowRated();
};

}  // namespace dusk
