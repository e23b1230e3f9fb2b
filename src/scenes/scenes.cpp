#include "scenes/scenes.h"

#include "core/scene/scene_names.h"
#include "engine/scene/scene_manager.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/gallery/gallery_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/startup/startup_scene.h"

namespace dusk {

void RegisterScenes() {
  Scenes::Register(kStartupScene, BuildStartupScene);
  Scenes::Register(kMenuScene, BuildMenuScene);
  Scenes::Register(kBattleScene, BuildBattleScene);
  Scenes::Register(kGalleryScene, BuildGalleryScene);
}

}  // namespace dusk
