// Scenes by name. A scene is a function that builds its objects; one is loaded at a time, between two frames.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/service.h"

namespace dusk {

struct SceneLoad {
  // Progress rises to this, stays there while activation is not allowed, and is 1 once the scene is in.
  static constexpr float kReady = 0.9f;

  std::string name;
  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
};

class Scenes : public Service<Scenes> {
 public:
  static void Register(std::string name, std::function<void()> build);
  // Swaps the scene at the end of this frame. An unknown name throws.
  static void Load(std::string_view name);
  // Swaps it after a few frames, in which a loading screen can show the progress. A newer request replaces an older.
  static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
  static const std::string& ActiveName() { return Get().activeName_; }
  // Rises with every swap, so that caches can tell when to let go.
  static int LoadCount() { return Get().loadCount_; }

  void Step();

 private:
  std::map<std::string, std::function<void()>, std::less<>> builders_;
  std::shared_ptr<SceneLoad> pending_;
  std::string activeName_;
  int loadCount_ = 0;
};

}  // namespace dusk
