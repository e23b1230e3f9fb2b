// The screen of the prize wheel, which takes the top bar's place while it is open, and the prizes that the wheel pays.
#pragma once

#include <array>

#include "rewards/reward_item.h"
#include "screens/form_base.h"

namespace dusk {

class GEAnimSpin;

// Transformation levels for the selected hero, or else an item.
struct WheelPrize {
  int levels = 0;
  RewardItem item = {};
};

class FormLuckyWheel : public FormBase {
 public:
  static constexpr char kLogPlace[] = "LuckyWheel";
  // By slice.
  static constexpr std::array<WheelPrize, 8> kPrizes{{
      {.levels = 1},
      {.item = {RewardType::BoosterDMG, 1}},
      {.item = {RewardType::Gold, 200}},
      {.item = {RewardType::Bean, 1}},
      {.levels = 2},
      {.item = {RewardType::Gem, 2}},
      {.item = {RewardType::BoosterHP, 1}},
      {.item = {RewardType::Gold, 800}},
  }};
  static constexpr int kOneLevelPrize = 0;
  static constexpr int kTopLevelPrize = 7;  // What a hero gets who has no level left to gain.

  bool ProcessKey(KeyCode key) override;
  void Open() override;
  void Close() override;
  // The balances leave out a prize that is paid and not shown yet.
  void GetCoins(Ref<Text> label) override;
  void GetGems(Ref<Text> label) override;
  virtual void SetActiveScan(bool state);

  void CloseWheel();
  // Leaves as the top bar's Back would.
  void CloseWheelDone();
  void WatchToSpin();
  void IsPlaying(bool isPlay);
  // Pays that slice as its spin starts, and answers the slice that stands for what was really paid.
  int Reward(int id);
  // The prize that was paid is shown.
  void RevealPrize() { unrevealed_ = {}; }

  bool isPlaying = false;      // A spin or its prize popup is under way.
  bool wasAtTopLevel = false;  // The last prize was coins in place of levels.
  Ref<GEAnimSpin> animSpin;
  Ref<Object> Scan;  // Shown while the wheel is idle.

 private:
  RewardItem unrevealed_;
};

}  // namespace dusk
