// The page of achievements in the missions screen.
#pragma once

#include <vector>

#include "rewards/missions/achievement_data.h"
#include "rewards/missions/mission_page.h"

namespace dusk {

class FormAchievement : public MissionPage {
 public:
  void Open() override;

  void RenderItemAll(const std::vector<Achievement>& achievements);
  // Pays the achievement if it is reached and not yet claimed.
  void RewardAchievement(int position);
  virtual void ChangeColorText(Ref<Text> label, Color color);
};

}  // namespace dusk
