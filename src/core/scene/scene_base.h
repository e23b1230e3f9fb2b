// A base for a scene's root controller. It silences the game while one scene gives way to the next.
#pragma once

#include "core/settings/data_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/component.h"

namespace dusk {

class SceneBase : public Component {
 public:
  static inline Ref<SceneBase> Instance;

  virtual void ExitEvent() {}
  virtual void LoadScene() { SoundManager::isSound = false; }
  virtual void ResizeCamera() {}

  void Awake() override {
    Instance = this;
    ResizeCamera();
    SoundManager::isSound = DataManager::IsSound();
  }
};

}  // namespace dusk
