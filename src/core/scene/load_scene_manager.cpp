#include "core/scene/load_scene_manager.h"

#include "engine/scene/object.h"

namespace dusk {

void LoadSceneManager::Awake() {
  if (current) return DestroyImmediate(Self());
  current = this;
  Self()->KeepAcrossScenes();
}

void LoadSceneManager::DestroyObj() { Destroy(Self()); }

}  // namespace dusk
