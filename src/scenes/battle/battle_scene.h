// The scene that holds one match. Each feature adds its objects to it and enters them in the controller.
#pragma once

#include "scenes/shared/scene_layers.h"

namespace dusk {

class GameManager;

struct BattleScene : SceneLayers {
  Ref<GameManager> manager;
};

void BuildBattleScene();

}  // namespace dusk
