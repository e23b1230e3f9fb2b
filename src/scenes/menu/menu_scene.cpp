#include "scenes/menu/menu_scene.h"

namespace dusk {

void BuildMenuScene() { [[maybe_unused]] const MenuScene scene{AddSceneLayers()}; }

}  // namespace dusk
