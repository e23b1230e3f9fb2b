#include "app/game.h"

#include "core/scene/scene_names.h"
#include "scenes/scenes.h"

namespace dusk {

std::unique_ptr<Engine> LaunchGame(EngineOptions options) {
  auto engine = std::make_unique<Engine>(std::move(options));
  RegisterScenes();
  Scenes::Load(kStartupScene);
  return engine;
}

}  // namespace dusk
