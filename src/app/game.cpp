/*
 * Checks the service settings while options still holds them, then builds the engine, registers
 * the scenes and requests the startup scene.
 */
#include "app/game.h"

#include "core/scene/scene_names.h"
#include "scenes/scenes.h"
#include "services/service_settings.h"

namespace dusk {

std::unique_ptr<Engine> LaunchGame(EngineOptions options) {
  CheckServiceSettings(options.config.services);
  auto engine = std::make_unique<Engine>(std::move(options));
  RegisterScenes();
  Scenes::Load(kStartupScene);
  return engine;
}

}  // namespace dusk
