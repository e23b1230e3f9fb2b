// Owns all objects and makes the per-frame calls to their components. The objects hang from two hidden roots: one is
// replaced with each scene, the other holds what is kept across scenes.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/service.h"

namespace dusk {

class World : public Service<World> {
 public:
  World();
  ~World();

  Object& SceneRoot() const { return *sceneRoot_; }
  Object& KeptRoot() const { return *keptRoot_; }
  std::array<Object*, 2> Roots() const { return {keptRoot_, sceneRoot_}; }
  int ObjectCount() const { return objectCount_; }

  // Destroys the scene's objects and lets `build` make the next ones; then wakes them all, then starts them all.
  void ReplaceScene(const std::function<void()>& build);
  // Destroys every object. The engine does so before its services go.
  void Clear();

  // Starts whatever is waiting to, then makes one kind of per-frame call.
  void Run(Phase phase);
  // Carries out the frame's destructions.
  void EndFrame();
  // Calls every woken component of every active object.
  void Broadcast(const std::function<void(Component&)>& call);

 private:
  friend class Component;
  friend class Object;
  friend void Destroy(Ref<Object>, float);
  friend void Destroy(Ref<Component>);
  friend void DestroyImmediate(Ref<Object>);

  Object& NewObject();
  void Enlist(Component& component);
  void StartPending();
  void Doom(Object& object);
  void Doom(Component& component);
  void RemoveDoomed();
  void Remove(Object& object);
  void Remove(Component& component);
  void Bury(Object& object);

  int objectCount_ = 0;
  Object* keptRoot_;
  Object* sceneRoot_;
  std::vector<Ref<Component>> pendingStart_;
  std::array<std::vector<Ref<Component>>, 3> listed_;
  std::vector<Ref<Object>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  // What is destroyed lies here until the frame ends, because its own code may still be running.
  std::vector<std::unique_ptr<Entity>> graveyard_;
};

}  // namespace dusk
