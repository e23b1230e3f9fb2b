// Templates: named recipes from which objects are made while the game runs, and the pool for short-lived ones.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/object.h"
#include "engine/service.h"

namespace dusk {

// Cheap to copy. The recipe fills an empty, still inactive object.
class Template {
 public:
  using Recipe = std::function<void(Ref<Object>)>;

  Template() = default;
  Template(std::string name, Recipe recipe);

  explicit operator bool() const { return data_ != nullptr; }
  const std::string& Name() const;
  // A copy under `parent`, not yet active, for a caller that sets fields before it wakes.
  Ref<Object> BuildInactive(Ref<Object> parent = nullptr) const;

 private:
  struct Data {
    std::string name;
    Recipe recipe;
  };

  const Data& Contents() const;

  std::shared_ptr<const Data> data_;
};

// A copy bears its template's name and wakes inside the call. What is not given stays as the recipe left it.
Ref<Object> Instantiate(const Template& source, Ref<Object> parent = nullptr);
Ref<Object> Instantiate(const Template& source, Vec3 position, Ref<Object> parent = nullptr);
Ref<Object> Instantiate(const Template& source, Vec3 position, const Quat& rotation, Ref<Object> parent = nullptr);

// What the pool recycles is the memory (see Entity). Building the object anew in it costs microseconds and means that
// nothing of an earlier life, no field, routine or reference, can leak into the next.
namespace Pool {

template <class... Placement>
Ref<Object> Spawn(const Template& source, const Placement&... placement) {
  return Instantiate(source, placement...);
}
// The object leaves play at once, and can still be read until the frame ends.
void Recycle(Ref<Object> object);

}  // namespace Pool

// Templates that the game loads by a resource path.
class Templates : public Service<Templates> {
 public:
  static void Register(std::string path, Template source);
  // Empty when nothing is registered there.
  static Template Load(std::string_view path);

 private:
  std::map<std::string, Template, std::less<>> byPath_;
};

}  // namespace dusk
