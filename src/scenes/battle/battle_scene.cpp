#include "scenes/battle/battle_scene.h"

#include "core/scene/load_scene_manager.h"

namespace dusk {

void BuildBattleScene() {
  [[maybe_unused]] const BattleScene scene{AddSceneLayers()};
  Object::Create("LoadSceneManager")->Add<LoadSceneManager>();
}

}  // namespace dusk
