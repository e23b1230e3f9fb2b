/*
 * Carries components through their life: Enlist queues them for Start and for the phases they
 * override, Run makes the calls, Doom notes destructions and RemoveDoomed performs them. Removal
 * switches a thing off, calls OnDestroy, retires it so that references turn false, and parks its
 * memory in graveyard_. The code called may create or destroy objects, so the loops check their
 * references again before each use.
 */
#include "engine/scene/world.h"

#include <utility>

namespace dusk {
namespace {

constexpr std::array kPhaseCalls{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};

}  // namespace

World::World() : keptRoot_(&NewObject()), sceneRoot_(&NewObject()) {
  for (Object* root : Roots()) root->RefreshActivity();
}

World::~World() {
  Clear();
  for (Object* root : Roots()) Bury(*root);
}

void World::ReplaceScene(const std::function<void()>& build) {
  // While the scene root is inactive, what build makes under it stays asleep, so the first
  // component to wake finds the scene's objects already built.
  sceneRoot_->SetActive(false);
  while (sceneRoot_->ChildCount() > 0) Remove(sceneRoot_->ChildAt(0));
  graveyard_.clear();
  Guard(nullptr, build);
  sceneRoot_->SetActive(true);
  RemoveDoomed();
  StartPending();
}

void World::Clear() {
  for (Object* root : {sceneRoot_, keptRoot_}) root->SetActive(false);
  for (Object* root : {sceneRoot_, keptRoot_}) {
    while (root->ChildCount() > 0) Remove(root->ChildAt(0));
  }
  graveyard_.clear();
  for (Object* root : Roots()) root->SetActive(true);
}

void World::Run(Phase phase) {
  StartPending();
  const auto index = static_cast<std::size_t>(phase);
  auto& list = listed_[index];
  // Clearing the bit lets Enlist list the component again. One that stops and resumes between two
  // Runs keeps its bit and its place, and so is not listed twice.
  std::erase_if(list, [index](Ref<Component> ref) {
    Component* component = ref.Get();
    if (component && !component->isRunning_) component->listedPhases_ &= ~(1 << index);
    return !component || !component->isRunning_;
  });
  // The list may grow during the calls; newcomers wait for the next frame.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (!component || !component->isRunning_ || !component->hasStarted_) continue;
    Guard(component, [&] { (component->*kPhaseCalls[index])(); });
  }
}

void World::EndFrame() {
  StartPending();
  RemoveDoomed();
  graveyard_.clear();
}

void World::Broadcast(const std::function<void(Component&)>& call) {
  for (const Ref<Component> component : Object::FindAll<Component>()) {
    if (component && component->isAwake_) Guard(component.Get(), [&] { call(*component); });
  }
}

Object& World::NewObject() {
  ++objectCount_;
  return *new Object;  // the tree owns it until Bury
}

void World::Enlist(Component& component) {
  if (!component.hasStarted_) pendingStart_.push_back(&component);
  for (std::size_t index = 0; index < listed_.size(); ++index) {
    // With phases_ 5 and listedPhases_ 1, only the bit of value 4 remains, so only the list at
    // index 2 grows.
    if (component.phases_ & ~component.listedPhases_ & 1 << index) listed_[index].push_back(&component);
  }
  component.listedPhases_ = component.phases_;
}

void World::StartPending() {
  // The size is read anew each round, so what a Start call adds is started in this same pass.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* component = pendingStart_[i].Get();
    if (!component || !component->isRunning_ || component->hasStarted_ || component->object_->isDoomed_) continue;
    // Set first, so a Start that throws is not tried again.
    component->hasStarted_ = true;
    Guard(component, [&] { component->Start(); });
  }
  pendingStart_.clear();
}

void World::Doom(Object& object) {
  if (!std::exchange(object.isDoomed_, true)) doomedObjects_.push_back(&object);
}

void World::Doom(Component& component) { doomedComponents_.push_back(&component); }

void World::RemoveDoomed() {
  // An OnDestroy may doom more, so this repeats until both lists stay empty.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    for (const Ref<Component> component : std::exchange(doomedComponents_, {})) {
      if (component) Remove(*component);
    }
    for (const Ref<Object> object : std::exchange(doomedObjects_, {})) {
      if (object) Remove(*object);
    }
  }
}

void World::Remove(Object& object) {
  object.SetActive(false);
  for (const Ref<Component> component : object.GetAllInChildren<Component>(true)) {
    // Bury comes only after these calls, so that an OnDestroy can still use the rest of its
    // subtree; the exchange keeps a nested removal from making the same call twice.
    if (component && std::exchange(component->isAwake_, false)) {
      Guard(component.Get(), [&] { component->OnDestroy(); });
    }
  }
  if (!object.IsAlive()) return;  // one of those calls destroyed it first
  object.MoveUnder(nullptr);
  Bury(object);
}

void World::Remove(Component& component) {
  component.SetEnabled(false);
  if (component.isAwake_) Guard(&component, [&] { component.OnDestroy(); });
  if (!component.IsAlive()) return;
  component.Retire();
  auto& siblings = component.object_->components_;
  // Looked up only after OnDestroy, which may have changed the list.
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  graveyard_.push_back(std::move(*place));
  siblings.erase(place);
}

void World::Bury(Object& object) {
  // Calls no OnDestroy itself, so Remove has to make those calls first for components that have
  // woken.
  for (int i = 0; i < object.ChildCount(); ++i) Bury(object.ChildAt(i));
  for (const auto& component : object.components_) component->Retire();
  object.Retire();
  --objectCount_;
  graveyard_.emplace_back(&object);
}

}  // namespace dusk
