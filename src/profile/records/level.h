// A story level as its briefing sees it.
#pragma once

#include <string>
#include <vector>

namespace dusk {

class Level {
 public:
  // These three setters also write the store; the last two do so under the record's chapter.
  int Chapter() const { return chapter_; }
  void SetChapter(int chapter);
  int LevelOpened() const { return levelOpened_; }
  void SetLevelOpened(int count);
  bool IsFighted() const { return isFighted_; }
  void SetIsFighted(bool fought);

  static std::string LevelOpenedKey(int chapter);

  int LevelSelected = 0;
  int RewardCoin = 0;
  int FirstBonus = 0;
  std::string RewardBonus;    // Gems, HP boosters, DMG boosters, normal and rare capsules, joined by "-".
  std::string RewardPercent;  // Their weights in the same order, then that of no reward.
  int goldGift = 0;
  std::vector<int> lstidEnemy;
  int countEnemyInLevel = 0;

 private:
  int chapter_ = 0;
  int levelOpened_ = 0;
  bool isFighted_ = false;
};

}  // namespace dusk
