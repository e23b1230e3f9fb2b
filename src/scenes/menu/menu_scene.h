// The scene that holds everything outside a match. Each feature adds its objects to it and enters them in the
// controller.
#pragma once

#include "scenes/shared/scene_layers.h"

namespace dusk {

class UIManager;

struct MenuScene : SceneLayers {
  Ref<UIManager> ui;
};

void BuildMenuScene();

}  // namespace dusk
