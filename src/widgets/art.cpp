/*
 * Looks up an icon's sprite name in a table expanded from the same list as the enum, which keeps
 * their orders equal.
 */
#include "widgets/art.h"

#include <array>

namespace dusk::kit {

Sprite SpriteOf(Icon icon) {
#define DUSK_ICON_SPRITE(Name, file) "ui/icon_" #file,
  static constexpr std::array kNames{DUSK_ICONS(DUSK_ICON_SPRITE)};
#undef DUSK_ICON_SPRITE
  return Sprite(kNames.at(static_cast<std::size_t>(icon)));
}

}  // namespace dusk::kit
