/*
 * Defines the stored flags and decides from them whether a hero's offer shows. CheckHeroPackActive
 * sends each hero to his own rule: Tarok's depends on level and coins, Morrin's on flags,
 * ownership and level, the others' on two flags. Nothing is written on the way, so asking does not
 * start or end a sale.
 */
#include "profile/variable_system.h"

#include "core/settings/data_manager.h"
#include "core/time/game_clock.h"
#include "engine/store/prefs.h"
#include "profile/config_manager.h"
#include "profile/hero_pack_grant.h"
#include "profile/key_data.h"
#include "screens/ui_manager.h"

namespace dusk::VariableSystem {
namespace {

constexpr IntRange kLevelsWithSale{2, 18};
constexpr int kSaleRunning = 1;
constexpr float kLeastShareOfPrice = 0.3f;
constexpr float kMostShareOfPrice = 0.5f;

// Tarok's next level goes on sale, once, for a player who has saved a good part of its price.
bool IsTarokOnSale() {
  const int level = DataManager::GetLevelCharacter(static_cast<int>(Hero::Tarok));
  if (level < kLevelsWithSale.min || level > kLevelsWithSale.max) return false;
  // The state belongs to the next level, and once it is set it decides alone: 1 keeps the sale
  // showing even after the coins have left the range, and 2 keeps it hidden.
  if (const int state = Prefs::GetInt(TarokSaleKey(level + 1)); state != 0) return state == kSaleRunning;

  // At level 18, the last with a sale, this reads entry 19; a shorter price list makes at() throw.
  const auto price = static_cast<float>(ConfigManager::instance->lstCostTarok.at(level + 1));
  const int coins = ConfigManager::instance->Gold;
  // Both ends count: a price of 10000 puts the sale on offer from 3000 to 5000 coins.
  return coins >= static_cast<int>(price * kLeastShareOfPrice) && coins <= static_cast<int>(price * kMostShareOfPrice);
}

// Before Morrin is the player's, or once he has reached the level that his pack raises him to, it would be sold for
// nothing.
bool IsMorrinPackOnOffer() {
  constexpr int kMorrin = static_cast<int>(Hero::Morrin);
  return MorrinPackActive && !MorrinPackBought && UIManager::IsHeroOwned(kMorrin) &&
         DataManager::GetLevelCharacter(kMorrin) < kMorrinPackLevel;
}

}  // namespace

Stored<bool> IsFirstInstalled{KeyData::keyFirstInstalled};
Stored<bool> UseCheatTime{KeyData::keyUseCheatTime, true};
Stored<bool> IsRemoveAdsForever{KeyData::keyRemoveAdsForever};
Stored<bool> MorrinPackActive{KeyData::keyMorrinPackActive};
Stored<bool> OltarPackActive{KeyData::keyOltarPackActive};
Stored<bool> BraskPackActive{KeyData::keyBraskPackActive};
Stored<bool> MorrinPackBought{KeyData::keyMorrinPackBought};
Stored<bool> OltarPackBought{KeyData::keyOltarPackBought};
Stored<bool> BraskPackBought{KeyData::keyBraskPackBought};
// No day of the year is -1, so a comparison with today cannot mistake the initial value for a
// reset already made.
Stored<int> DayOfYearWatchVideo{KeyData::keyDayOfYearWatchVideoOnDay, -1};
Stored<int> WatchVideoRound{KeyData::keyWatchVideoRound};

DateTime GetNow() { return GameClock::Now(); }
int GetDay() { return GetNow().Day(); }
int GetDayOfWeek() { return GetNow().DayOfWeek(); }
int DayOfYear() { return GetNow().DayOfYear(); }

// The level is the one to be bought: a hero at level 5 is looked up under sale_trans_tarok_id_6.
std::string TarokSaleKey(int level) { return "sale_trans_tarok_id_" + std::to_string(level); }

bool CheckHeroPackActive(Hero hero) {
  switch (hero) {
    case Hero::Tarok: return IsTarokOnSale();
    case Hero::Morrin: return IsMorrinPackOnOffer();
    case Hero::Oltar: return OltarPackActive && !OltarPackBought;
    case Hero::Brask: return BraskPackActive && !BraskPackBought;
    default: return false;
  }
}

}  // namespace dusk::VariableSystem
