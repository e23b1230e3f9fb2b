// The panel of video gifts. Each video pays some coins and advances a bar toward four boxes. Opening the last of them
// ends the round, and the boxes of the next one hold more.
#pragma once

#include <array>

#include "engine/scene/object.h"
#include "rewards/reward_item.h"

namespace dusk {

class AutoCountDownTimeOnDay;
class GiftBoxWatchAds;
class GiftVideo;
class Image;
class Text;
class UIReward;

class UIWatchVideoGetGift : public Component {
 public:
  static constexpr int kBoxes = 4;

  // Opens the panel. On a new day, the day's videos start over.
  virtual void Init();
  virtual void WatchVideoSuccessful();
  // Boxes are numbered from 1.
  virtual void GetReward(int idBox);
  virtual void ShowReward(int idBox);
  virtual void _WatchVideoClick();
  virtual void _CloseClick();

  int videoNumberTotal = 100;  // In a round.
  int videoNumberTotalOnDay = 20;
  int coinUpTo = 1000;
  std::array<std::vector<RewardItem>, kBoxes> lstVideoGift;  // What the boxes hold, before the round's factor.
  std::vector<float> lstGiftRoundFactor{1};                  // By rounds completed; the last one stays.
  // The bar's segments, up to each box and beyond the last: their percentage of it, and the videos that fill them.
  std::array<float, kBoxes + 1> arrFillFactor{}, arrFillStep{};

  std::array<Ref<GiftBoxWatchAds>, kBoxes> lstGiftBox;
  std::array<Ref<GiftVideo>, kBoxes> lstGiftVideo;
  Ref<Image> imgFillAmount;
  Ref<Text> txtNumberVideoWatched, txtCoinUpTo, txtWarning;
  Ref<dusk::UIReward> UIReward;
  Ref<AutoCountDownTimeOnDay> objCountDownTime;  // Covers the watch button once the day's videos are used up.

  int currentNumberVideoWatched = 0;
  int currentNumberVideoWatchedOnDay = 0;

 private:
  // Starts the day's count over on a day other than the stored one.
  void SetANewDay();
  void UpdateThis();
  void InitFillAmount();
  void SetWarning(bool isShown);
  bool CheckDoneVideoWatchedOnDay() const { return currentNumberVideoWatchedOnDay >= videoNumberTotalOnDay; }
  void SetActiveCountDownTime(bool isActive);
  void AddGoldWatchOneVideo();
  void AddReward(std::vector<RewardItem> rewards);
  void EndRound();
  float GetFillFactor() const;
  std::vector<RewardItem> ContentsOf(int idBox) const;
};

}  // namespace dusk
