/*
 * Turns the switches of a component and its object into wake, enable and disable calls, and hands
 * routines and delayed calls to the scheduler. Whoever changes a switch then calls Settle, which
 * compares the wanted state with the current one and does nothing when they match.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/scheduler.h"

namespace dusk {

Ref<Object> Component::Self() const { return object_; }

std::string Component::Describe() const {
  // The demangled name comes from malloc, hence std::free. If demangling fails, the raw name is
  // used.
  const std::unique_ptr<char, decltype(&std::free)> type(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
  return object_->Describe() + " (" + (type ? type.get() : typeid(*this).name()) + ")";
}

void Component::SetEnabled(bool enabled) {
  isEnabled_ = enabled;
  Settle();
}

void Component::Settle() {
  // Waking ignores isEnabled_. The flag is set before the call so that a nested Settle cannot wake
  // it twice, and the state is read afresh below because Awake may change it.
  if (!isAwake_ && IsAlive() && object_->IsActiveInHierarchy()) {
    isAwake_ = true;
    Guard(this, [this] { Awake(); });
  }
  const bool shouldRun = IsAlive() && isEnabled_ && object_->IsActiveInHierarchy();
  if (shouldRun == isRunning_) return;
  isRunning_ = shouldRun;
  if (shouldRun) World::Get().Enlist(*this);
  Guard(this, [&] { shouldRun ? OnEnable() : OnDisable(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsAlive() || !object_->IsActiveInHierarchy()) return {};
  return Scheduler::Get().Start(*this, std::move(routine));
}

// No period means a single call.
void Component::Invoke(std::string_view name, float seconds, std::function<void()> call) {
  Scheduler::Get().Schedule(*this, name, seconds, std::nullopt, std::move(call));
}

void Component::InvokeRepeating(std::string_view name, float firstSeconds, float periodSeconds,
                                std::function<void()> call) {
  Scheduler::Get().Schedule(*this, name, firstSeconds, periodSeconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { Scheduler::Get().Cancel(*this, name); }

bool Component::IsInvoking(std::string_view name) const { return Scheduler::Get().IsScheduled(*this, name); }

}  // namespace dusk
