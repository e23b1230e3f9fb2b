// The heroes, and what it costs to unlock one. Settings keys, art lists and logs all number heroes as `Hero` does.
#pragma once

namespace dusk {

enum class Hero { None, Tarok, Morrin, Oltar, Brask, Sefir };

inline constexpr int kPlayableHeroCount = 4;
inline constexpr int kTeammateCount = 6;

enum class PaymentType { Gold, Gem };

struct HeroPrice {
  Hero Type = Hero::None;
  int Price = 0;
  dusk::PaymentType PaymentType = dusk::PaymentType::Gold;

  bool operator==(const HeroPrice&) const = default;
};

}  // namespace dusk
