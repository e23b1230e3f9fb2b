// Three ways for a component to exist only once. A held instance that has been destroyed counts as none.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace dusk {

// For the wake of a class with a static reference of its own: the first to wake takes it, and a later copy destroys
// its object on the spot and gets false.
template <class T>
bool ClaimInstance(Ref<T>& instance, T* candidate) {
  if (instance && instance.Get() != candidate) {
    DestroyImmediate(candidate->Self());
    return false;
  }
  instance = candidate;
  return true;
}

// The same, and the first one outlives its scene.
template <class T>
bool KeepFirstInstance(Ref<T>& instance, T* candidate) {
  if (!ClaimInstance(instance, candidate)) return false;
  candidate->Self()->KeepAcrossScenes();
  return true;
}

namespace model {

// Found when first asked for. Where the scene has none, an empty stand-in is made that outlives the scene and is named
// after `T::kTypeName`. It gives way to a later scene's own, or one stray call would silence a sound bank for good.
template <class T>
class Singleton : public Component {
 public:
  static Ref<T> Instance() {
    if (!found_) found_ = FindInScene();
    if (found_) return found_;
    if (!standIn_) {
      const Ref<Object> holder = Object::Create("(singleton) " + std::string(T::kTypeName));
      holder->KeepAcrossScenes();
      standIn_ = holder->Add<T>();
    }
    return standIn_;
  }

 private:
  static Ref<T> FindInScene() {
    for (const Ref<T> candidate : Object::FindAll<T>()) {
      if (candidate != standIn_) return candidate;
    }
    return nullptr;
  }

  static inline Ref<T> found_;
  static inline Ref<T> standIn_;
};

}  // namespace model

namespace tools {

// Fixed at wake, and none before that. A class that overrides `Awake` calls this one first.
template <class T>
class Singleton : public Component {
 public:
  static Ref<T> Instance() { return instance_; }

  void Awake() override {
    if (ClaimInstance(instance_, static_cast<T*>(this)) && IsDontDestroyOnLoad) Self()->KeepAcrossScenes();
  }

  bool IsDontDestroyOnLoad = false;

 private:
  static inline Ref<T> instance_;
};

}  // namespace tools
}  // namespace dusk
