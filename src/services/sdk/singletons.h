// The publisher SDK's single-instance bases. They differ in which instance wins, and in whether it outlives its scene.
#pragma once

#include "core/scene/singleton.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace dusk::OrvaneSDK {

// The last one to wake is the instance.
template <class T>
class OSDK_Singleton : public Component {
 public:
  // Finds one, or makes one, when none is held.
  static Ref<T> Instance() {
    if (!_instance) _instance = Object::FindFirst<T>();
    if (!_instance) _instance = Object::Create("Singleton")->Add<T>();
    return _instance;
  }

  void Awake() override { _instance = static_cast<T*>(this); }

 protected:
  static inline Ref<T> _instance;
};

// The first one to wake is kept across scenes; later ones destroy their objects.
template <class T>
class OSDK_PersistentSingleton : public OSDK_Singleton<T> {
 public:
  void Awake() override { KeepFirstInstance(this->_instance, static_cast<T*>(this)); }
};

// The newest one is kept across scenes, and destroys the older ones' objects.
template <class T>
class OSDK_PersistentHumbleSingleton : public OSDK_Singleton<T> {
 public:
  float InitializationTime = 0;

  void Awake() override {
    InitializationTime = static_cast<float>(Time::Now());
    this->Self()->KeepAcrossScenes();
    for (const Ref<T> other : Object::FindAll<T>()) {
      if (other->InitializationTime < InitializationTime) Destroy(other->Self());
    }
    if (!this->_instance) this->_instance = static_cast<T*>(this);
  }
};

}  // namespace dusk::OrvaneSDK
