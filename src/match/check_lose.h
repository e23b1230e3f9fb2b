// Makes the count of consecutive losses span only one run of the game.
#pragma once

#include "core/scene/singleton.h"
#include "engine/store/prefs.h"

namespace dusk {

class CheckLose : public Component {
 public:
  static inline Ref<CheckLose> instance;

  void Start() override { KeepFirstInstance(instance, this); }
  void OnApplicationQuit() override { Reset(); }
  void OnDisable() override { Reset(); }

 private:
  // The copy that each later match brings, and that goes at once, leaves the count alone.
  void Reset() {
    if (instance.Get() == this) Prefs::SetInt("countmatchlose", 0);
  }
};

}  // namespace dusk
