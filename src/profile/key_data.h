// The settings keys of the flags that are kept outside the player profile.
#pragma once

#include <string_view>

#include "core/time/game_clock.h"

namespace dusk::KeyData {

// These texts name values in the players' stores, so changing one leaves the old value behind
// under the old name.
inline constexpr std::string_view keyFirstInstalled = "FirstInstalled";
// Holds a language's number, such as 3 for Spanish. While it is absent, the device's language is
// used.
inline constexpr std::string_view keyGameLanguage = "GameLanguage";
// Shares the clock's own constant, so that both names reach one stored value.
inline constexpr std::string_view keyUseCheatTime = GameClock::kUseTrustedTimeKey;
inline constexpr std::string_view keyDayOfYearWatchVideoOnDay = "DayOfYearWatchVideoOnDay";
inline constexpr std::string_view keyMorrinPackActive = "MorrinPackActive";
inline constexpr std::string_view keyOltarPackActive = "OltarPackActive";
inline constexpr std::string_view keyBraskPackActive = "BraskPackActive";
inline constexpr std::string_view keyMorrinPackBought = "MorrinPackBought";
inline constexpr std::string_view keyOltarPackBought = "OltarPackBought";
inline constexpr std::string_view keyBraskPackBought = "BraskPackBought";
inline constexpr std::string_view keyRemoveAdsForever = "RemoveAdsForever";
inline constexpr std::string_view keyWatchVideoRound = "WatchVideoRound";

}  // namespace dusk::KeyData
