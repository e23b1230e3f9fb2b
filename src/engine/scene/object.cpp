/*
 * Keeps the tree of objects and works out which of them are active. Objects hang below hidden
 * roots that belong to World, one for the scene and one for what outlives it. Moving or switching
 * an object first updates the activity flags of its branch and then lets the affected components
 * settle. Creation and removal are left to World.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/scene/world.h"

namespace dusk {
namespace {

template <class Test>
Ref<Object> FindBelow(const Object& parent, bool includeInactive, const Test& matches) {
  // Depth first: a child is tested before its own children, and they before its next sibling. The
  // parent itself is not tested, and skipping an inactive child skips its whole branch.
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Object& child = parent.ChildAt(i);
    if (!includeInactive && !child.IsActive()) continue;
    if (matches(child)) return &child;
    if (const Ref<Object> found = FindBelow(child, includeInactive, matches)) return found;
  }
  return nullptr;
}

template <class Test>
Ref<Object> FindActive(const Test& matches) {
  for (const Object* root : World::Get().Roots()) {
    if (const Ref<Object> found = FindBelow(*root, false, matches)) return found;
  }
  return nullptr;
}

// Carries the delayed call that ends its object.
class Lifetime : public Component {};

}  // namespace

Ref<Object> Object::Create(std::string name, Ref<Object> parent, bool isActive) {
  Object& object = World::Get().NewObject();
  object.name = std::move(name);
  // Set before SetParent, which works out the activity from it, so an object created inactive is
  // not switched on by the move.
  object.isActive_ = isActive;
  object.SetParent(parent);
  return &object;
}

Ref<Object> Object::Find(std::string_view name) {
  return FindActive([name](const Object& object) { return object.name == name; });
}

Ref<Object> Object::FindWithTag(std::string_view tag) {
  return FindActive([tag](const Object& object) { return object.tag == tag; });
}

std::vector<Ref<Object>> Object::Roots() {
  const auto roots = World::Get().Roots();
  return {roots.begin(), roots.end()};
}

std::string Object::Describe() const { return Parent() ? Above().Describe() + "/" + name : name; }

void Object::SetActive(bool active) {
  isActive_ = active;
  RefreshActivity();
}

void Object::KeepAcrossScenes() { MoveUnder(&World::Get().KeptRoot()); }

// A top-level object hangs below a hidden root, which has no parent of its own; it is reported as
// having none.
Ref<Object> Object::Parent() const { return parent_ && Above().parent_ ? &Above() : nullptr; }

void Object::SetParent(Ref<Object> parent, bool keepWorldPosition) {
  // IsInside counts an object as inside itself, so this also refuses the object as its own parent.
  // It throws before anything has changed.
  if (parent && parent->IsInside(*this)) throw std::logic_error("an object cannot be put inside itself");
  // Only the position is kept, not rotation or scale. It is read before the move and set again
  // under the new parent.
  const Vec3 position = keepWorldPosition ? Position() : Vec3(0);
  MoveUnder(parent ? parent.Get() : &World::Get().SceneRoot());
  if (keepWorldPosition) SetPosition(position);
}

bool Object::IsInside(const Object& ancestor) const {
  return this == &ancestor || (parent_ && Above().IsInside(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> children;
  for (int i = 0; i < ChildCount(); ++i) children.push_back(Child(i));
  return children;
}

Ref<Object> Object::FindChild(std::string_view childName) const {
  return FindBelow(*this, true, [childName](const Object& object) { return object.name == childName; });
}

int Object::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = Above().children_;
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = Above().children_;
  // The index counts without the object itself: moving B to 2 in A B C D gives A C B D. Numbers
  // out of range go to the nearest end.
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::Attach(std::unique_ptr<Component> component, unsigned phases) {
  Component& added = *components_.emplace_back(std::move(component));
  // The owner must be set before OnAdded and Settle, which rely on it. OnAdded comes first, even
  // when Settle wakes the component at once.
  added.object_ = this;
  added.phases_ = static_cast<std::uint8_t>(phases);
  added.OnAdded();
  added.Settle();
}

// Adds the object as the last child. The links must be in place before RefreshActivity, which
// reads the new parent's state.
void Object::MoveUnder(Object* parent) {
  if (parent_) std::erase(Above().children_, this);
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  Invalidate();
  RefreshActivity();
}

// The whole branch changes first, so that each call below already sees the final state of all its neighbours.
void Object::RefreshActivity() {
  std::vector<Ref<Component>> affected;
  SpreadActivity(affected);
  for (const Ref<Component> component : affected) {
    // An earlier call in this loop may have destroyed a later component, so each reference is
    // checked again.
    if (component) component->Settle();
  }
}

void Object::SpreadActivity(std::vector<Ref<Component>>& affected) {
  const bool active = isActive_ && (!parent_ || Above().isActiveInHierarchy_);
  // The branch below depends on this flag alone, so nothing there can change when it stays the
  // same.
  if (active == isActiveInHierarchy_) return;
  isActiveInHierarchy_ = active;
  for (const auto& component : components_) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (int i = 0; i < ChildCount(); ++i) ChildAt(i).SpreadActivity(affected);
}

void Destroy(Ref<Object> object, float delaySeconds) {
  if (!object) return;
  if (delaySeconds > 0) {
    // The call belongs to a component of the object itself, so it ends with the object if that is
    // destroyed sooner.
    object->Add<Lifetime>()->After(delaySeconds, [object] { Destroy(object); });
  } else {
    World::Get().Doom(*object);
  }
}

void Destroy(Ref<Component> component) {
  if (component) World::Get().Doom(*component);
}

void DestroyImmediate(Ref<Object> object) {
  if (object) World::Get().Remove(*object);
}

}  // namespace dusk
