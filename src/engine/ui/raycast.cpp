#include "engine/ui/raycast.h"

#include <typeinfo>

#include "engine/input/input.h"
#include "engine/render/graphic.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handler.h"

namespace dusk {
namespace {

constexpr float kFarUnits = 1e9f;

// Comparing types is much cheaper than a failing dynamic_cast, and most objects carry none of these.
template <class T>
const T* FindEnabled(const Object& object) {
  for (const auto& owned : object.Components()) {
    const Component& component = *owned;
    if (component.IsEnabled() && typeid(component) == typeid(T)) return static_cast<const T*>(&component);
  }
  return nullptr;
}

bool Catches(const Object& object, int order) {
  return std::ranges::any_of(object.Components(), [order](const auto& component) {
    if (!component->IsEnabled()) return false;
    // The pictures of a backdrop lie behind the world and must not keep presses from it.
    if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) return graphic->raycastTarget && order >= 0;
    return dynamic_cast<const PointerHandler*>(component.get()) != nullptr;
  });
}

}  // namespace

HitMap::HitMap() {
  for (Object* root : World::Get().Roots()) FindCanvases(*root);
}

void HitMap::FindCanvases(Object& object) {
  if (!object.IsActive()) return;
  if (FindEnabled<Canvas>(object)) return Gather(object, 0, {Vec2(-kFarUnits), Vec2(kFarUnits)});
  for (int i = 0; i < object.ChildCount(); ++i) FindCanvases(object.ChildAt(i));
}

void HitMap::Gather(Object& object, int order, Rect clip) {
  if (!object.IsActive()) return;
  if (const auto* group = FindEnabled<CanvasGroup>(object); group && !group->blocksRaycasts) return;
  if (const auto* canvas = FindEnabled<Canvas>(object)) order = canvas->sortingOrder;
  if (FindEnabled<Mask>(object)) clip = clip.Intersection(object.WorldRect());

  if (Catches(object, order)) {
    const Rect bounds = clip.Intersection(object.WorldRect());
    if (!bounds.IsEmpty()) catchers_.push_back({&object, order, bounds});
  }
  for (int i = 0; i < object.ChildCount(); ++i) Gather(object.ChildAt(i), order, clip);
}

Ref<Object> HitMap::At(Vec2 screenPoint) const {
  const Vec2 worldPoint = Canvas::ScreenToWorld(screenPoint);
  const Catcher* top = nullptr;
  for (const Catcher& catcher : catchers_) {
    if ((top && catcher.order < top->order) || !catcher.bounds.Contains(worldPoint)) continue;
    if (catcher.object->LocalRect().Contains(ScreenToLocal(*catcher.object, screenPoint))) top = &catcher;
  }
  return top ? top->object : nullptr;
}

Ref<Object> RaycastUi(Vec2 screenPoint) { return HitMap().At(screenPoint); }
bool IsPointerOverUi(Vec2 screenPoint) { return static_cast<bool>(RaycastUi(screenPoint)); }
bool IsPointerOverUi() { return IsPointerOverUi(Input::Get().PointerPosition()); }

Ref<PointerHandler> FindHandler(Ref<Object> hit, const std::function<bool(PointerHandler&)>& wants) {
  for (Ref<Object> object = hit; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      auto* handler = dynamic_cast<PointerHandler*>(component.get());
      if (handler && handler->IsActiveAndEnabled() && wants(*handler)) return handler;
    }
  }
  return nullptr;
}

Ref<PointerHandler> PressHandlerOf(Ref<Object> hit) { return FindHandler(hit, &PointerHandler::TakesPresses); }

}  // namespace dusk
