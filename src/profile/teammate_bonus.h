// What each teammate gives the hero in a match.
#pragma once

#include <array>

#include "profile/hero.h"
#include "profile/text/key.h"

namespace dusk {

struct TeammateBonus {
  float share;  // of health and ki
  float regenShare;
  int shieldSeconds;
  // What the line at the start of the match announces.
  Key first, second;
  int regenPercent, shieldPercent;
};

inline constexpr std::array<TeammateBonus, kTeammateCount> kTeammateBonuses{{
    {0.1f, 0, 0, Key::HP, Key::DMG, 0, 0},
    {0.4f, 0.01f, 0, Key::HP, Key::Mana, 1, 0},
    {0.45f, 0.02f, 0, Key::HP, Key::DMG, 2, 0},
    {0.5f, 0.02f, 3, Key::DMG, Key::HP, 2, 10},
    {0.7f, 0.03f, 4, Key::DMG, Key::HP, 2, 20},
    {1, 0.03f, 5, Key::DMG, Key::HP, 2, 30},
}};

}  // namespace dusk
