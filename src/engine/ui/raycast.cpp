#include "engine/ui/raycast.h"

#include <optional>
#include <typeinfo>

#include "engine/input/input.h"
#include "engine/render/graphic.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handler.h"

namespace dusk {
namespace {

class Probe {
 public:
  explicit Probe(Vec2 screenPoint) : point_(screenPoint) {}

  // `order` is that of the canvas above, when there is one.
  void Visit(Object& object, std::optional<int> order) {
    if (!object.IsActive()) return;
    // Most objects are in the world, where only a canvas matters; comparing types is the cheapest way past them.
    for (const auto& owned : object.Components()) {
      const Component& component = *owned;
      if (typeid(component) != typeid(Canvas) || !component.IsEnabled()) continue;
      order = static_cast<const Canvas&>(component).sortingOrder;
    }
    if (order && !Test(object, *order)) return;
    for (int i = 0; i < object.ChildCount(); ++i) Visit(object.ChildAt(i), order);
  }

  Ref<Object> Top() const { return top_; }

 private:
  // Notes the object if it is the topmost so far, and returns whether the pointer can reach its children.
  bool Test(Object& object, int order) {
    bool hasHandler = false, hasTarget = false, masks = false;
    for (const auto& owned : object.Components()) {
      const Component* component = owned.get();
      if (!component->IsEnabled()) continue;
      if (const auto* graphic = dynamic_cast<const Graphic*>(component)) {
        hasTarget |= graphic->raycastTarget;
      } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
        if (!group->blocksRaycasts) return false;
      } else {
        hasHandler |= dynamic_cast<const PointerHandler*>(component) != nullptr;
        masks |= dynamic_cast<const Mask*>(component) != nullptr;
      }
    }

    // The pictures of a backdrop lie behind the world and must not keep presses from it.
    const bool catches = hasHandler || (hasTarget && order >= 0);
    const bool inside = (catches || masks) && Contains(object);
    if (catches && inside && (!top_ || order >= topOrder_)) {
      top_ = &object;
      topOrder_ = order;
    }
    return inside || !masks;
  }

  bool Contains(const Object& object) const {
    return !object.WorldRect().IsEmpty() && object.LocalRect().Contains(ScreenToLocal(object, point_));
  }

  Vec2 point_;
  Object* top_ = nullptr;
  int topOrder_ = 0;
};

}  // namespace

Ref<Object> RaycastUi(Vec2 screenPoint) {
  Probe probe(screenPoint);
  for (Object* root : World::Get().Roots()) probe.Visit(*root, std::nullopt);
  return probe.Top();
}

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
