// The pictures behind the menu, by the number that `ConfigManager::SetMapMenu` takes.
#pragma once

namespace dusk::MenuBackground {

inline constexpr int kHome = 0;    // Also behind the coin shop.
inline constexpr int kHeroes = 1;  // Behind the hero shop and the story map.
inline constexpr int kTitle = 3;

}  // namespace dusk::MenuBackground
