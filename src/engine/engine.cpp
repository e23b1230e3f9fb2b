/*
 * Connects the services to the seams they run on and drives them one frame at a time. Step moves
 * time first, then takes in network answers and input, runs the component phases around physics,
 * scheduler and tweens, and commits the store last, so changes made during a frame are committed
 * at its end.
 */
#include "engine/engine.h"

namespace dusk {

Engine::Engine(EngineOptions options)
    : config_(std::move(options.config)),
      seams_{.http = MakeCurlTransport(config_.caFile)},
      ownPrefs_(options.prefs ? nullptr : std::make_unique<Prefs>(options.profileDir)),
      prefs_(options.prefs ? *options.prefs : *ownPrefs_),
      clock_(options.clock ? *options.clock : seams_.clock),
      device_(options.device ? *options.device : seams_.device, config_.linkSchemes),
      audio_(options.audio ? *options.audio : seams_.audio),
      http_(options.http ? *options.http : *seams_.http),
      screen_(options.width, options.height),
      random_(options.seed) {}

// Empties the world while every service member, the world included, is still alive.
Engine::~Engine() { world_.Clear(); }

void Engine::Step() {
  if (isPaused_) return;
  time_.Advance();
  seams_.clock.AdvanceFrame();
  http_.Poll();
  input_.BeginFrame();
  events_.Dispatch();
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
  audio_.Step();
  CommitStore();
}

void Engine::SetPaused(bool paused) {
  // The exchange yields the old state, so a repeated call tells the components nothing twice.
  if (std::exchange(isPaused_, paused) == paused) return;
  world_.Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
  audio_.SetPaused(paused);
  clock_.Save();
  CommitStore();
}

void Engine::Quit() {
  if (std::exchange(hasQuit_, true)) return;
  world_.Broadcast([](Component& component) { component.OnApplicationQuit(); });
  CommitStore();
}

void Engine::CommitStore() {
  // Without pending changes the clock is not saved either, so an idle frame commits nothing.
  if (!prefs_.HasChanges()) return;
  clock_.Save();
  prefs_.Commit();
}

}  // namespace dusk
