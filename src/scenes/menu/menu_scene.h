// The scene that holds everything outside a match. Each feature adds its objects to it and enters them in the
// controller.
#pragma once

#include "scenes/shared/scene_layers.h"

namespace dusk {

class UIManager;

struct MenuScene : SceneLayers {
  Ref<UIManager> ui;
  // Room that the home screen keeps for the shop's offers; fill each with one widget of its size.
  Ref<Object> moneyPackSlot;  // 380 by 420
  Ref<Object> heroPackSlot;   // 380 by 200
};

void BuildMenuScene();

}  // namespace dusk
