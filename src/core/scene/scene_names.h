// The names by which the game loads its scenes.
#pragma once

namespace dusk {

inline constexpr char kStartupScene[] = "Startup";
inline constexpr char kMenuScene[] = "Menu";
inline constexpr char kBattleScene[] = "GamePlay";

}  // namespace dusk
