/*
 * Writes a pack's gift to the settings first, closes its offer, and refreshes the profile last if
 * that hero is the selected one. A hero without a pack gets nothing.
 */
#include "profile/hero_pack_grant.h"

#include <algorithm>

#include "core/settings/data_manager.h"
#include "engine/store/prefs.h"
#include "profile/config_manager.h"
#include "profile/variable_system.h"
#include "rewards/missions/achievement_data.h"

namespace dusk {
namespace {

void EndOffer(Stored<bool>& isActive, Stored<bool>& isBought) {
  isActive = false;
  isBought = true;
}

}  // namespace

void SettleMorrinOffer() { Prefs::SetInt(MorrinOffer::kKey, MorrinOffer::kSettled); }

void GrantHeroPack(Hero hero) {
  using namespace VariableSystem;
  const int number = static_cast<int>(hero);
  if (hero == Hero::Morrin) {
    const int level = DataManager::GetLevelCharacter(number);
    // The larger level wins: a hero at level 2 rises to 4, and one at 5 stays at 5.
    DataManager::SetLevelCharacter(number, std::max(level, kMorrinPackLevel));
    // Takes the level read before the raise, since the settings already hold the new one.
    AchievementFactory::RevealLevels(hero, level, kMorrinPackLevel);
    SettleMorrinOffer();
    EndOffer(MorrinPackActive, MorrinPackBought);
  } else if (hero == Hero::Oltar) {
    DataManager::SetUnlockTrans(number, 1);
    EndOffer(OltarPackActive, OltarPackBought);
  } else if (hero == Hero::Brask) {
    DataManager::SetUnlockTrans(number, 1);
    EndOffer(BraskPackActive, BraskPackBought);
  }
  // The profile keeps a copy of the selected hero's values, and would write the old ones back.
  if (ConfigManager::instance->IndexHero == number) ConfigManager::instance->GetDataChar();
}

}  // namespace dusk
