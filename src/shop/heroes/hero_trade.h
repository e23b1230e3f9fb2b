// Paying for heroes and their levels in coins or gems, as the shop and the unlock panel both do, and what a level is
// worth.
#pragma once

#include <string>

#include "profile/hero.h"

namespace dusk {

// Spends the price, or opens the menu's dialog on what is missing. Answers whether it was paid.
bool PayOrGuide(PaymentType currency, int price);

// Makes a hero that was just paid for the player's own, ends its pack and reports the spend.
void OwnBoughtHero(const HeroPrice& paid);

// "Level: 3"
std::string LevelText(int number);
// The power that goes with a price, as money is written.
std::string PowerText(int price);

// The entries of a hero preview's list of animations.
inline constexpr int kPreviewIdle = 1;
inline constexpr int kPreviewTransform = 9;

}  // namespace dusk
