// Safe references to objects and components. A Ref is false once its target is destroyed, and using it then throws;
// Guard is the boundary at which such an error is logged, so that the game goes on.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dusk {

// Whatever a Ref can point at: an object or a component.
class Entity {
 public:
  struct Id {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool operator==(const Id&) const = default;
  };

  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  // Entities come and go by the hundred in a fight, so their memory is recycled.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size);

  Id GetId() const { return id_; }
  bool IsAlive() const { return Find(id_) != nullptr; }
  // Where it is in the scene, for error messages.
  virtual std::string Describe() const = 0;

  static Entity* Find(Id id) {
    return id.generation != 0 && slots_[id.slot].generation == id.generation ? slots_[id.slot].entity : nullptr;
  }
  [[noreturn]] static void ThrowMissing(Id id, const char* where);

 protected:
  Entity();
  // Turns every Ref to this entity false. Its memory stays until the frame ends, so running code may finish.
  void Retire();

 private:
  struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 1;
  };

  static std::vector<Slot> slots_;
  static std::vector<std::uint32_t> freeSlots_;
  Id id_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::derived_from<U, T> Ref(U* target)
      : id_(target ? static_cast<const Entity*>(target)->GetId() : Entity::Id{}) {}
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(Ref<U> other) : id_(other.GetId()) {}

  explicit operator bool() const { return Entity::Find(id_) != nullptr; }
  // The target, or null. Do not keep the pointer beyond the current call.
  T* Get() const { return static_cast<T*>(Entity::Find(id_)); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (!target) Entity::ThrowMissing(id_, __PRETTY_FUNCTION__);
    return target;
  }

  // The same target as a more derived type, or none when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Entity::Find(id_));
  }

  Entity::Id GetId() const { return id_; }
  friend bool operator==(Ref a, Ref b) { return Entity::Find(a.id_) == Entity::Find(b.id_); }

 private:
  Entity::Id id_;
};

template <class T>
Ref(T*) -> Ref<T>;

// Logs the exception being handled as an error of `source`, which may be null.
void ReportException(const Entity* source);

// Runs game code; whatever it throws is logged with its object.
template <class Call>
void Guard(const Entity* source, Call&& call) {
  try {
    call();
  } catch (...) {
    ReportException(source);
  }
}

}  // namespace dusk
