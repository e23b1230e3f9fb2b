// The running engine: builds every service from the seams handed in, and steps them in the frame's order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/tween.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/platform/clock.h"
#include "engine/platform/config.h"
#include "engine/platform/device.h"
#include "engine/render/outside_pictures.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/notifications.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/service.h"
#include "engine/store/prefs.h"
#include "engine/time/random.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"

namespace dusk {

// The defaults give a headless, repeatable engine that touches nothing outside the process.
struct EngineOptions {
  std::uint64_t seed = 1;
  int width = 1280;
  int height = 720;
  std::string profileDir;  // Without one, the store lives in memory.
  Prefs* prefs = nullptr;  // A store already opened, which `profileDir` is then not.
  Config config;

  // What is handed in has to outlive the engine; `DefaultSeams` stands in for the rest.
  const ClockSource* clock = nullptr;
  DeviceBackend* device = nullptr;
  AudioOutput* audio = nullptr;
  HttpTransport* http = nullptr;
};

struct DefaultSeams {
  VirtualClock clock;  // Moves on with every step.
  RecordingDevice device;
  SilentOutput audio;
  std::unique_ptr<HttpTransport> http;  // The real network, which is idle until an address is configured.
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

  static const Config& Configuration() { return Get().config_; }
  DefaultSeams& Seams() { return seams_; }

 private:
  void CommitStore();

  Config config_;
  DefaultSeams seams_;
  std::unique_ptr<Prefs> ownPrefs_;
  Prefs& prefs_;
  Clock clock_;
  Device device_;
  Audio audio_;
  Http http_;
  Screen screen_;
  Input input_;
  Time time_;
  Random random_;
  Renderer renderer_;
  OutsidePictures pictures_;
  NotificationCenter notifications_;
  Templates templates_;
  Scheduler scheduler_;
  Tweens tweens_;
  Physics physics_;
  EventSystem events_;
  Scenes scenes_;
  World world_;
  bool isPaused_ = false;
  bool hasQuit_ = false;
};

}  // namespace dusk
