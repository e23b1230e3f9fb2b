// A dynamic_cast for walks over the whole scene. A cast that fails compares the names of all the component's bases,
// which would be most of such a walk, so the answer is remembered for each class. Main thread only.
#pragma once

#include <typeinfo>
#include <unordered_map>

#include "engine/scene/object.h"

namespace dusk {

template <class T>
T* AsKind(Component& component) {
  static std::unordered_map<const std::type_info*, bool> answers;
  const auto [answer, isNew] = answers.try_emplace(&typeid(component));
  if (isNew) answer->second = dynamic_cast<T*>(&component) != nullptr;
  return answer->second ? static_cast<T*>(&component) : nullptr;
}

template <class T>
const T* FindEnabled(const Object& object) {
  for (const auto& component : object.Components()) {
    if (const T* found = AsKind<T>(*component); found && found->IsEnabled()) return found;
  }
  return nullptr;
}

}  // namespace dusk
