// What each teammate gives the hero in a match.
#pragma once

#include <array>

#include "profile/hero.h"

namespace dusk {

// A teammate adds to the hero's health and ki, and never to his damage, so that is all that the screens may promise.
struct TeammateBonus {
  float share;       // of health and ki
  float regenShare;  // of the ki bar, won back every second
  int shieldSeconds;
  int shieldPercent;  // The chance that the shield rises at a hit, which its length decides.
};

inline constexpr std::array<TeammateBonus, kTeammateCount> kTeammateBonuses{{
    {0.1f, 0, 0, 0},
    {0.4f, 0.01f, 0, 0},
    {0.45f, 0.02f, 0, 0},
    {0.5f, 0.02f, 3, 10},
    {0.7f, 0.03f, 4, 20},
    {1, 0.03f, 5, 30},
}};

}  // namespace dusk
