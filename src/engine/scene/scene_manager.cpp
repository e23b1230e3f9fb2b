/*
 * Holds at most one scene request and carries it out in Step. LoadAsync files the request, and
 * Step raises its progress call by call, then swaps the scene through World. Load files the same
 * request with its progress already at kReady.
 */
#include "engine/scene/scene_manager.h"

#include <utility>

#include "engine/log.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"

namespace dusk {
namespace {

// From 0 to 0.9 takes about twelve Steps; the swap comes in a later one.
constexpr float kProgressPerFrame = 0.075f;

}  // namespace

void Scenes::Register(std::string name, std::function<void()> build) {
  Get().builders_[std::move(name)] = std::move(build);
}

void Scenes::Load(std::string_view name) { LoadAsync(name)->progress = SceneLoad::kReady; }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
  Scenes& scenes = Get();
  if (!scenes.builders_.contains(name)) throw std::runtime_error("there is no scene \"" + std::string(name) + "\"");
  scenes.pending_ = std::make_shared<SceneLoad>(SceneLoad{.name = std::string(name)});
  return scenes.pending_;
}

void Scenes::Step() {
  if (!pending_) return;
  if (pending_->progress < SceneLoad::kReady) {
    pending_->progress = std::min(pending_->progress + kProgressPerFrame, SceneLoad::kReady);
    return;
  }
  if (!pending_->allowActivation) return;
  // Taken out before the build runs, so a load requested by the new scene's own code is kept for a
  // later Step.
  const auto load = std::exchange(pending_, nullptr);
  activeName_ = load->name;
  ++loadCount_;
  Time::Get().BeginScene();
  World::Get().ReplaceScene(builders_.at(load->name));
  load->progress = 1;
  load->isDone = true;
  Log::Debug("Scene {} is loaded", load->name);
}

}  // namespace dusk
