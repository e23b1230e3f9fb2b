// Where coins or gems changed hands, as the logging server is told: "WinGame" or "SaveMe" and then the hero.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "profile/hero.h"

namespace dusk {

// None for a number that is no playable hero.
inline std::optional<std::string> LogPlace(const std::string& occasion, int hero) {
  constexpr std::array<const char*, kPlayableHeroCount> kHeroes{"Tarok", "Morrin", "Oltar", "Brask"};
  if (hero < 1 || hero > kPlayableHeroCount) return std::nullopt;
  return occasion + kHeroes[hero - 1];
}

}  // namespace dusk
