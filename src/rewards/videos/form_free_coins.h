// The screen of free rewards: a video for coins and one for a gem, each with a cool-down that goes on while the game is
// off, a one-time reward for joining the community, and the link to the game's store page.
#pragma once

#include <string_view>

#include "screens/form_base.h"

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

  struct Video {
    explicit Video(std::string_view endKey) : key(endKey) {}
    bool IsAvailable() const;

    std::string_view key;  // Holds the end of the cool-down, and the empty text while none runs.
    Ref<Object> countdown;
    Ref<Text> label;
    int secondsLeft = 0;
    RoutineHandle timer;
  };

  void Open() override;
  void Close() override;
  void OnApplicationPause(bool isPaused) override;

  virtual void _DailyGiftClick();
  void WatchVideo();
  void WatchVideoToEarnGem();
  // The grants call these to start the cool-down.
  void CallTimeWatchVideoCoin();
  void CallTimeWatchVideoGem();
  void JoinCommunity();
  void SetJoinGroup();
  void Rate();

  Video coinVideo{"Watchedvideo_Free"};
  Video gemVideo{"Watchedvideo_FreeGem_"};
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
  void StartCooldown(Video& video, float seconds);
  void StartTimer(Video& video);
  Routine CountDownTimer(Video* video);
  void ShowRated();
};

}  // namespace dusk
