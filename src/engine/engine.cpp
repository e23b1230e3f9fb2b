#include "engine/engine.h"

namespace dusk {

Engine::Engine(EngineOptions options) : random_(options.seed) {}

Engine::~Engine() { world_.Clear(); }

void Engine::Step() {
  if (isPaused_) return;
  time_.Advance();
  if (Time::Delta() > 0) {
    world_.Run(Phase::Fixed);
    physics_.Step();
  }
  world_.Run(Phase::Update);
  scheduler_.Step();
  tweens_.Step();
  world_.Run(Phase::Late);
  world_.EndFrame();
  scenes_.Step();
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(isPaused_, paused) == paused) return;
  world_.Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::Quit() {
  if (std::exchange(hasQuit_, true)) return;
  world_.Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace dusk
