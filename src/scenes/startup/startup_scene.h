// The first scene: the game's logo, shown while the menu loads.
#pragma once

namespace dusk {

void BuildStartupScene();

}  // namespace dusk
