// Picks the selected hero's pictures from the four lists that a button or the HUD carries.
#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "profile/hero.h"

namespace dusk {

using HeroArtLists = std::array<const std::vector<Sprite>*, kPlayableHeroCount>;

// None for a number that is no playable hero, or a picture that its list lacks.
inline Sprite HeroArt(const HeroArtLists& lists, int hero, int index) {
  if (hero < 1 || hero > kPlayableHeroCount) return {};
  const std::vector<Sprite>& list = *lists[hero - 1];
  return index >= 0 && index < std::ssize(list) ? list[index] : Sprite();
}

}  // namespace dusk
