// The daily tasks. Every read of the list builds it anew from the resource and the store, so no reader is ever behind.
// Each scene has its own holder.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "rewards/missions/mission_entry.h"

namespace dusk {

struct DailyReward {
  // The counter of the day that measures a task.
  enum Counter : int { kMatches, kWins, kFreeSpins, kVideoSpins };

  bool IsPending() const { return IsReveal == 1 && IsClaim != 1; }
  // How far that counter has come, up to the target.
  int Progress() const;

  int Id = 0;
  MissionFlag IsReveal, IsClaim;
  std::string StrInfor;
  int GiftReward = 0;  // Coins or gems, by its size.
  int ValueMax = 0;
  int Type = kMatches;
};

struct DailyrewardFactory {
  // Positions in the list.
  enum Position : int { kWin1, kPlay5, kPlay10, kWin5, kWin10, kPlay20, kFreeSpin, kVideoSpin1, kVideoSpin3 };

  static std::vector<DailyReward> LoadDailyRewardsData(const Json& resource);
  static void SaveReveal(int position, std::vector<DailyReward> list) { list.at(position).IsReveal = 1; }
  static void SaveClaim(int position, std::vector<DailyReward> list) { list.at(position).IsClaim = 1; }
};

class DailyrewardData : public Component {
 public:
  static inline Ref<DailyrewardData> instance;

  void Start() override { Load(); }

  std::vector<DailyReward> lst();
  void lst(std::vector<DailyReward> list) { lstData_ = std::move(list); }
  virtual void ReloadData();
  // Reloads, and becomes the `instance`.
  void Load();

 private:
  std::vector<DailyReward> lstData_;
};

}  // namespace dusk
