// The achievements. Every read of the list builds it anew from the resource and the store, so no reader is ever behind.
// The first holder to wake outlives its scene.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "profile/hero.h"
#include "rewards/missions/mission_entry.h"

namespace dusk {

struct Achievement {
  bool IsPending() const { return IsRevaled == 1 && IsClaimed != 1; }

  int ID = 0;
  MissionFlag IsRevaled, IsClaimed;
  std::string StrInfor;
  int GoldReward = 0;  // Coins or gems, by its size.
};

struct AchievementFactory {
  // Positions in the list. Each hero's first purchase is followed by levels 5, 10, 15 and 20.
  enum Position : int { kFirstWin = 0, kTarokFirstLevel = 1, kMorrinFirstLevel = 6, kTarokStoryComplete = 11 };

  static std::vector<Achievement> LoadAchievementData(const Json& resource);
  static void SaveReveal(int position, std::vector<Achievement> list) { list.at(position).IsRevaled = 1; }
  // Marks what a hero reaches by rising from one stored level to another, in whatever way. Answers those that are new.
  static std::vector<Achievement> RevealLevels(Hero hero, int from, int to);
  static void SaveClaim(int position, std::vector<Achievement> list) { list.at(position).IsClaimed = 1; }
};

class AchievementData : public Component {
 public:
  static inline Ref<AchievementData> instance;

  void Awake() override;
  void Start() override { ReloadData(); }

  std::vector<Achievement> lst();
  void lst(std::vector<Achievement> list) { lstData_ = std::move(list); }
  virtual void ReloadData();

 private:
  std::vector<Achievement> lstData_;
};

}  // namespace dusk
