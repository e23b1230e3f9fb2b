/*
 * Gives the VIP, achievement and daily task components an object each, and returns the daily one,
 * which is created last.
 */
#include "scenes/shared/rewards/reward_data.h"

#include "engine/scene/object.h"
#include "rewards/missions/achievement_data.h"
#include "rewards/missions/dailyreward_data.h"
#include "rewards/vip/mission_vip.h"

namespace dusk {

Ref<DailyrewardData> AddRewardData() {
  Object::Create("MissionVIP")->Add<MissionVIP>();
  Object::Create("AchievementData")->Add<AchievementData>();
  return Object::Create("DailyrewardData")->Add<DailyrewardData>();
}

}  // namespace dusk
