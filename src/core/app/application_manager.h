// Writes the application's life events to the log.
#pragma once

#include "engine/log.h"
#include "engine/scene/component.h"

namespace dusk {

class ApplicationManager : public Component {
 public:
  void Awake() override { Log::Info("Application start."); }
  void OnApplicationPause(bool isPaused) override {
    Log::Info("OnApplicationPause, paused = {}", isPaused ? "True" : "False");
  }
  void OnApplicationQuit() override { Log::Info("OnApplicationExit."); }
};

}  // namespace dusk
