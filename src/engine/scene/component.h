// A piece of behaviour or data on an object, and the calls that the engine makes to it.
//
// It wakes when its object first becomes active, is then enabled, and starts before its first frame while enabled.
// Its routines end when its object is deactivated; its delayed calls go on until it is destroyed.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/time/routine.h"

namespace dusk {

class Object;
struct Contact;

class Component : public Entity {
 public:
  // The object that carries it.
  Ref<Object> Self() const;
  // The same without a check, for the engine's inner loops.
  Object& Owner() const { return *object_; }
  std::string Describe() const override;

  bool IsEnabled() const { return isEnabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return isRunning_; }

  // Runs the routine up to its first wait. It does not start on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++routineEpoch_; }

  // Delayed calls, in scaled time. The name is only for cancelling them.
  void After(float seconds, std::function<void()> call) { Invoke({}, seconds, std::move(call)); }
  void Invoke(std::string_view name, float seconds, std::function<void()> call);
  void InvokeRepeating(std::string_view name, float firstSeconds, float periodSeconds, std::function<void()> call);
  // Without a name it cancels them all.
  void CancelInvoke(std::string_view name = {});
  bool IsInvoking(std::string_view name) const;

  // Comes inside Object::Add, also while the object sleeps.
  virtual void OnAdded() {}
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  // Comes after the frame's routines and tweens; animations play here.
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // A collider of its object began to touch another one, or was pressed. A disabled component hears both too.
  virtual void OnContact(const Contact&) {}
  virtual void OnPointerPress() {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Object;
  friend class Scheduler;
  friend class World;

  // Makes the wake, enable or disable call that its own switch and its object's now ask for.
  void Settle();

  Object* object_ = nullptr;
  std::uint32_t routineEpoch_ = 0;
  std::uint8_t phases_ = 0;  // the per-frame calls that its class overrides, a bit for each Phase
  std::uint8_t listedPhases_ = 0;
  bool isEnabled_ = true;
  bool isAwake_ = false;
  bool isRunning_ = false;
  bool hasStarted_ = false;
};

enum class Phase { Fixed, Update, Late };

}  // namespace dusk
