// What the hero shop, the unlock panel and the hero packs share: owning a hero, and putting a level on show.
#pragma once

#include <string>

#include "engine/scene/ref.h"
#include "profile/hero.h"

namespace dusk {

class Text;

// Makes a hero that was just paid for the player's own, ends its pack and reports the spend.
void OwnBoughtHero(const HeroPrice& paid);

// "Level: 3"
std::string LevelText(int number);
// The power that goes with a price, as money is written.
std::string PowerText(int price);
// Writes a level, counted as the shop's cells are (the stored level + 1), and the power that the shop shows for it.
// Restarts the tween of each label: that of the power a little later.
void StampLevel(Hero hero, int level, Ref<Text> levelLabel, Ref<Text> powerLabel, float lagSeconds);

// The entries of a hero preview's list of animations.
inline constexpr int kPreviewIdle = 1;
inline constexpr int kPreviewTransform = 9;

}  // namespace dusk
