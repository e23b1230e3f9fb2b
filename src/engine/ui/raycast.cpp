/*
 * Answers which object lies under a screen point and which handler should get its event. Building
 * a HitMap walks the active scene once and lists the catching objects from back to front; At then
 * searches that list from the front. FindHandler climbs from the object found to a component that
 * accepts the event. The map holds plain object pointers, so it must not outlive a change of the
 * scene.
 */
#include "engine/ui/raycast.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/graphic.h"
#include "engine/scene/kind_of.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handler.h"

namespace dusk {
namespace {

constexpr float kFarUnits = 1e9f;

bool Catches(const Object& object, int order) {
  return std::ranges::any_of(object.Components(), [order](const auto& component) {
    // A disabled component or a picture that does not catch only rules itself out; another
    // component on the same object can still make it catch.
    if (!component->IsEnabled()) return false;
    // The pictures of a backdrop lie behind the world and must not keep presses from it.
    if (const auto* graphic = AsKind<Graphic>(*component)) return graphic->raycastTarget && order >= 0;
    return AsKind<PointerHandler>(*component) != nullptr;
  });
}

}  // namespace

HitMap::HitMap() {
  for (Object* root : World::Get().Roots()) FindCanvases(*root);
  // The sort must be stable: within one order, the hierarchy's sequence decides who is on top.
  // Orders 0, 5, 0 become 0, 0, 5, with the two zeros still in the order they were found.
  std::ranges::stable_sort(catchers_, {}, &Catcher::order);
}

void HitMap::FindCanvases(Object& object) {
  if (!object.IsActive()) return;
  // Stops at the outermost canvas, because Gather goes on through the canvases nested in it. The
  // clip starts practically unbounded.
  if (FindEnabled<Canvas>(object)) return Gather(object, 0, {Vec2(-kFarUnits), Vec2(kFarUnits)});
  for (int i = 0; i < object.ChildCount(); ++i) FindCanvases(object.ChildAt(i));
}

void HitMap::Gather(Object& object, int order, Rect clip) {
  if (!object.IsActive()) return;
  // Leaves out the whole branch, including any nested canvas or group below.
  if (const auto* group = FindEnabled<CanvasGroup>(object); group && !group->blocksRaycasts) return;
  // A nested canvas replaces the order for itself and everything below it, rather than adding to
  // its parent's.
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
  for (auto catcher = catchers_.rbegin(); catcher != catchers_.rend(); ++catcher) {
    if (!catcher->bounds.Contains(worldPoint)) continue;
    // The bounds are only a quick test in world space. The test in local space is made against the
    // object's own rectangle, whatever its rotation.
    if (catcher->object->LocalRect().Contains(ScreenToLocal(*catcher->object, screenPoint))) return catcher->object;
  }
  return nullptr;
}

Ref<Object> RaycastUi(Vec2 screenPoint) { return HitMap().At(screenPoint); }
bool IsPointerOverUi(Vec2 screenPoint) { return static_cast<bool>(RaycastUi(screenPoint)); }
bool IsPointerOverUi() { return IsPointerOverUi(Input::Get().PointerPosition()); }

Ref<PointerHandler> FindHandler(Ref<Object> hit, const std::function<bool(PointerHandler&)>& wants) {
  for (Ref<Object> object = hit; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      auto* handler = AsKind<PointerHandler>(*component);
      // A handler that refuses is passed over, so the search continues with its siblings and then
      // the parents.
      if (handler && handler->IsActiveAndEnabled() && wants(*handler)) return handler;
    }
  }
  return nullptr;
}

Ref<PointerHandler> PressHandlerOf(Ref<Object> hit) { return FindHandler(hit, &PointerHandler::TakesPresses); }

}  // namespace dusk
