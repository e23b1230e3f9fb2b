// The cards of the daily tasks and the achievements.
#pragma once

#include "engine/scene/object.h"

namespace dusk {

class FormAchievement;
class FormDailyReward;

// The panel that a page's cards fill.
inline constexpr Vec2 kMissionPanelPixels{1760, 820};

void AddTaskCards(Ref<FormDailyReward> page, Ref<Object> panel);
void AddAchievementCards(Ref<FormAchievement> page, Ref<Object> panel);

}  // namespace dusk
