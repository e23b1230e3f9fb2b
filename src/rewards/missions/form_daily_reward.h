// The page of daily tasks: in the menu's missions screen, and over the result screen of a match.
#pragma once

#include <vector>

#include "rewards/missions/dailyreward_data.h"
#include "rewards/missions/mission_page.h"

namespace dusk {

class FormDailyReward : public MissionPage {
 public:
  void Open() override;
  void Close() override;

  // Draws every row, and marks as reached each task whose counter is at its target.
  void RenderItemAll(std::vector<DailyReward> tasks);
  // Pays the task if it is reached and not yet claimed.
  void RewardDaily(int position);
  // Starts the tasks and the day's counters over.
  void ResetDaily();

  Ref<DailyrewardData> dailyrewardData;
};

}  // namespace dusk
