// A named, tagged node of the scene's tree, with a transform and any number of components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace dusk {

class Object final : public Transform {
 public:
  // Makes an empty object under `parent`, or at the top of the current scene.
  static Ref<Object> Create(std::string name, Ref<Object> parent = nullptr, bool isActive = true);
  // The first active object of that name or tag, in scene order.
  static Ref<Object> Find(std::string_view name);
  static Ref<Object> FindWithTag(std::string_view tag);
  // The components of that type on all active objects, in scene order, and the first of them.
  template <class T>
  static std::vector<Ref<T>> FindAll();
  template <class T>
  static Ref<T> FindFirst();

  std::string name;
  std::string tag;

  std::string Describe() const override;

  bool IsActive() const { return isActive_; }
  bool IsActiveInHierarchy() const { return isActiveInHierarchy_; }
  void SetActive(bool active);
  // Moves it to the top level, where it outlives its scene.
  void KeepAcrossScenes();

  // None at the top level.
  Ref<Object> Parent() const;
  void SetParent(Ref<Object> parent, bool keepWorldPosition = false);
  bool IsInside(const Object& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // Throws when there is no such child.
  Ref<Object> Child(int index) const { return &ChildAt(index); }
  Object& ChildAt(int index) const { return static_cast<Object&>(*children_.at(index)); }
  std::vector<Ref<Object>> Children() const;
  // The first descendant of that name, active or not.
  Ref<Object> FindChild(std::string_view childName) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_ ? Above().children_.size() : 0)); }

  // On an active object the new component wakes inside this call.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args);
  template <class T>
  Ref<T> Get() const;
  // These two look at the object itself first, and at inactive objects too.
  template <class T>
  Ref<T> GetInParents() const;
  template <class T>
  Ref<T> GetInChildren() const;
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class World;

  Object() = default;
  static std::vector<Ref<Object>> Roots();
  Object& Above() const { return static_cast<Object&>(*parent_); }
  void Attach(std::unique_ptr<Component> component, unsigned phases);
  void MoveUnder(Object* parent);
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& affected);
  template <class T>
  void Collect(std::vector<Ref<T>>& found, bool includeInactive) const;

  std::vector<std::unique_ptr<Component>> components_;
  bool isActive_ = true;
  bool isActiveInHierarchy_ = false;
  bool isDoomed_ = false;
};

// Destruction takes effect at the end of the frame, or of the frame in which the delay runs out. None is ignored.
void Destroy(Ref<Object> object, float delaySeconds = 0);
void Destroy(Ref<Component> component);
void DestroyImmediate(Ref<Object> object);

template <class T, class... Args>
Ref<T> Object::Add(Args&&... args) {
  using Inherited = void (Component::*)();
  constexpr bool kSkipsFixed = requires { requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>; };
  constexpr bool kSkipsUpdate = requires { requires std::is_same_v<decltype(&T::Update), Inherited>; };
  constexpr bool kSkipsLate = requires { requires std::is_same_v<decltype(&T::LateUpdate), Inherited>; };
  T* component = new T(std::forward<Args>(args)...);
  const Ref<T> ref = component;
  Attach(std::unique_ptr<Component>(component), (kSkipsFixed ? 0 : 1) | (kSkipsUpdate ? 0 : 2) | (kSkipsLate ? 0 : 4));
  return ref;
}

template <class T>
Ref<T> Object::Get() const {
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
Ref<T> Object::GetInParents() const {
  const Ref<T> own = Get<T>();
  return own || !parent_ ? own : Above().GetInParents<T>();
}

template <class T>
Ref<T> Object::GetInChildren() const {
  Ref<T> found = Get<T>();
  for (int i = 0; !found && i < ChildCount(); ++i) found = ChildAt(i).GetInChildren<T>();
  return found;
}

template <class T>
std::vector<Ref<T>> Object::GetAllInChildren(bool includeInactive) const {
  std::vector<Ref<T>> found;
  Collect(found, includeInactive);
  return found;
}

template <class T>
void Object::Collect(std::vector<Ref<T>>& found, bool includeInactive) const {
  for (const auto& component : components_) {
    if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  for (int i = 0; i < ChildCount(); ++i) {
    if (includeInactive || ChildAt(i).isActive_) ChildAt(i).Collect(found, includeInactive);
  }
}

template <class T>
std::vector<Ref<T>> Object::FindAll() {
  std::vector<Ref<T>> found;
  for (const Ref<Object> root : Roots()) {
    if (root->isActive_) root->Collect(found, false);
  }
  return found;
}

template <class T>
Ref<T> Object::FindFirst() {
  const auto all = FindAll<T>();
  return all.empty() ? Ref<T>() : all.front();
}

}  // namespace dusk
