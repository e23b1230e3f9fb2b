#include "scenes/scenes.h"

#include "core/scene/scene_names.h"
#include "engine/scene/scene_manager.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/gallery/gallery_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/shared/services/services.h"
#include "scenes/startup/startup_scene.h"

namespace dusk {
namespace {

// Whichever scene comes first brings the services, ahead of everything that may call them.
auto WithServices(void (*build)()) {
  return [build] {
    AddServices();
    build();
  };
}

}  // namespace

void RegisterScenes() {
  Scenes::Register(kStartupScene, WithServices(BuildStartupScene));
  Scenes::Register(kMenuScene, WithServices(BuildMenuScene));
  Scenes::Register(kBattleScene, WithServices(BuildBattleScene));
  Scenes::Register(kGalleryScene, BuildGalleryScene);
}

}  // namespace dusk
