// The objects that keep the rewards' books in both scenes.
#pragma once

#include "engine/scene/ref.h"

namespace dusk {

class DailyrewardData;

// The VIP counters, the achievements and the daily tasks, whose holder it answers.
Ref<DailyrewardData> AddRewardData();

}  // namespace dusk
