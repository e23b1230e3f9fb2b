/*
 * Makes objects from recipes in a fixed order: create inactive, run the recipe, place, then wake.
 * Because waking comes last, components see their final fields and position when they wake.
 * Recycle goes the other way, switching the object off before it asks for the destruction.
 */
#include "engine/scene/template.h"

namespace dusk {
namespace {

Ref<Object> Wake(Ref<Object> copy) {
  copy->SetActive(true);
  return copy;
}

}  // namespace

Template::Template(std::string name, Recipe recipe)
    : data_(std::make_shared<const Data>(Data{std::move(name), std::move(recipe)})) {}

const Template::Data& Template::Contents() const {
  if (!data_) throw std::logic_error("used an empty template");
  return *data_;
}

const std::string& Template::Name() const { return Contents().name; }

Ref<Object> Template::BuildInactive(Ref<Object> parent) const {
  // Name() throws on an empty template before Create is called, so no stray object is left in the
  // tree.
  const Ref<Object> copy = Object::Create(Name(), parent, false);
  Contents().recipe(copy);
  return copy;
}

Ref<Object> Instantiate(const Template& source, Ref<Object> parent) { return Wake(source.BuildInactive(parent)); }

Ref<Object> Instantiate(const Template& source, Vec3 position, Ref<Object> parent) {
  const Ref<Object> copy = source.BuildInactive(parent);
  copy->SetPosition(position);
  return Wake(copy);
}

Ref<Object> Instantiate(const Template& source, Vec3 position, const Quat& rotation, Ref<Object> parent) {
  const Ref<Object> copy = source.BuildInactive(parent);
  copy->SetPosition(position);
  copy->SetRotation(rotation);
  return Wake(copy);
}

void Pool::Recycle(Ref<Object> object) {
  if (!object) return;
  object->SetActive(false);
  Destroy(object);
}

void Templates::Register(std::string path, Template source) { Get().byPath_[std::move(path)] = std::move(source); }

Template Templates::Load(std::string_view path) {
  const auto& byPath = Get().byPath_;
  const auto found = byPath.find(path);
  // An unknown path is no error here; the empty template throws once it is instantiated.
  return found == byPath.end() ? Template() : found->second;
}

}  // namespace dusk
