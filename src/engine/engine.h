// The running engine: builds every service from the seams handed in, and steps them in the frame's order.
#pragma once

#include <cstdint>

#include "engine/anim/tween.h"
#include "engine/physics/physics.h"
#include "engine/scene/notifications.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/service.h"
#include "engine/time/random.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"

namespace dusk {

// The defaults give a headless, repeatable engine that touches nothing outside the process.
struct EngineOptions {
  std::uint64_t seed = 1;
};

class Engine : public Service<Engine> {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();

  // Plays one frame, unless the game is paused.
  void Step();

  // Pauses or resumes as a phone does when the game leaves the screen, and tells every component.
  void SetPaused(bool paused);
  bool IsPaused() const { return isPaused_; }
  // Tells every component that the game is closing. The main loop ends once this has happened.
  void Quit();
  bool HasQuit() const { return hasQuit_; }

 private:
  Time time_;
  Random random_;
  NotificationCenter notifications_;
  Templates templates_;
  Scheduler scheduler_;
  Tweens tweens_;
  Physics physics_;
  Scenes scenes_;
  World world_;
  bool isPaused_ = false;
  bool hasQuit_ = false;
};

}  // namespace dusk
