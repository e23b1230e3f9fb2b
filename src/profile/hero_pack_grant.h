// What a hero's pack gives, apart from any screen: Morrin's raises his transformation level, and the other two unlock
// their heroes. Granting one twice changes nothing more.
#pragma once

#include <string_view>

#include "profile/hero.h"

namespace dusk {

inline constexpr int kMorrinPackLevel = 4;

// How far the one offer of Morrin's pack has come.
namespace MorrinOffer {
inline constexpr std::string_view kKey = "checkShowPackQuorl";
enum State { kNotMade, kMade, kSettled };
}  // namespace MorrinOffer

void GrantHeroPack(Hero hero);
// Morrin's pack is not offered again after a match.
void SettleMorrinOffer();

}  // namespace dusk
