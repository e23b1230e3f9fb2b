/*
 * Loads the stored VIP counters when a scene starts and counts videos up to ten; a counter added
 * later must join the list in `Start`.
 */
#include "rewards/vip/mission_vip.h"

#include "profile/config_manager.h"

namespace dusk {

void MissionVIP::Start() {
  for (Stored<int>* counter : {&TimeWatchVideo, &CoinEarn, &MatchWin, &OpenASCTarok, &SpentDollar}) counter->Load();
}

void MissionVIP::CountVideo() {
  if (TimeWatchVideo < kMostVideosCounted) ++TimeWatchVideo;
}

int MissionVIP::VipCurrent() const { return ConfigManager::instance->Vip; }

}  // namespace dusk
