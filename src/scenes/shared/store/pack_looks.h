// How each money pack presents itself: its name, its colour, and the hero who poses over its treasure.
#pragma once

#include <array>

#include "profile/hero.h"
#include "widgets/kit.h"

namespace dusk {

struct PackLook {
  Phrase name;
  kit::Tone tone;
  Color light;
  Hero hero;
  int level;
  std::array<kit::Icon, 3> treasure;  // left, right, middle
};

const PackLook& LookOfPack(int pack);

// The hero and the treasure, about 560 square at scale 1.
kit::Widget<Object> PackArt(Ref<Object> parent, int pack, float scale);
// What the contents would cost one by one, struck out.
kit::Widget<Object> PackWorth(Ref<Object> parent, int pack);
kit::Words ExtraPercentText(int pack);

// The first four gifts of every pack.
inline constexpr std::array kPackGiftIcons{kit::Icon::CoinPile, kit::Icon::GemPile, kit::Icon::BeanPile,
                                           kit::Icon::BoosterHp};
// The fifth gift of a special pack: one capsule of each kind.
kit::Widget<Object> CapsulePair(Ref<Object> parent, float side);

}  // namespace dusk
