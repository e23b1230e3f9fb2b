/*
 * Waits a second, then loads the menu scene and refreshes `progress` each frame until the load is
 * done.
 */
#include "core/scene/loading_scene.h"

#include "core/scene/scene_names.h"
#include "engine/math.h"
#include "engine/scene/scene_manager.h"

namespace dusk {

void LoadingScene::Start() { StartRoutine(loadAsync(kMenuScene)); }

Routine LoadingScene::loadAsync(std::string sceneName) {
  co_await Seconds(1);
  const auto load = Scenes::LoadAsync(sceneName);
  while (!load->isDone) {
    // Measured against `kReady`, so reaching that mark already counts as 1.
    progress = Clamp01(load->progress / SceneLoad::kReady);
    co_await NextFrame();
  }
}

}  // namespace dusk
