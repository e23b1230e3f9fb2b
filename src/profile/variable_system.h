// The stored flags that are not part of the player profile, the game clock, and the rule for showing a hero's sale.
#pragma once

#include <string>

#include "core/settings/stored.h"
#include "engine/platform/date_time.h"
#include "profile/hero.h"

namespace dusk::VariableSystem {

extern Stored<bool> IsFirstInstalled;
extern Stored<bool> UseCheatTime;  // The game clock is the tamper-resistant one.
extern Stored<bool> IsRemoveAdsForever;

// A hero's timed sale pack is running; it was bought.
extern Stored<bool> MorrinPackActive, OltarPackActive, BraskPackActive;
extern Stored<bool> MorrinPackBought, OltarPackBought, BraskPackBought;

extern Stored<int> DayOfYearWatchVideo;  // When the video gifts' daily count was last reset; -1 before the first time.
extern Stored<int> WatchVideoRound;

DateTime GetNow();
int GetDay();
int GetDayOfWeek();  // Sunday is 0.
int DayOfYear();

// The key of the sale of one of Tarok's transformation levels: 0 not offered yet, 1 running, 2 over.
std::string TarokSaleKey(int level);

// Whether the hero's sale offer shows.
bool CheckHeroPackActive(Hero hero);

}  // namespace dusk::VariableSystem
