// The real menu scene for one test, on its title screen.
#pragma once

#include "core/scene/scene_names.h"
#include "scenes/scenes.h"
#include "screens/ui_manager.h"
#include "support/engine_fixture.h"

namespace dusk {

class MenuTest : public EngineTest {
 protected:
  MenuTest() {
    RegisterScenes();
    Scenes::Load(kMenuScene);
    Play(4);
  }
};

}  // namespace dusk
