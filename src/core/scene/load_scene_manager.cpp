/*
 * Keeps the first object to wake across scenes until `DestroyObj` removes it.
 */
#include "core/scene/load_scene_manager.h"

#include "core/scene/singleton.h"

namespace dusk {

void LoadSceneManager::Awake() { KeepFirstInstance(current, this); }

void LoadSceneManager::DestroyObj() { Destroy(Self()); }

}  // namespace dusk
