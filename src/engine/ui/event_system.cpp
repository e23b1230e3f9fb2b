/*
 * Turns each frame's touches into calls on the interface's handlers. A touch that lands on the
 * interface opens a press record, which later touches of the same finger look up, move and finally
 * close. Hover and wheel follow once all touches are done, and use the pointer position instead of
 * a press.
 */
#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycast.h"

namespace dusk {
namespace {

constexpr float kDragThresholdScreenHeights = 0.015f;

template <class Operation, class Argument>
void Send(Ref<PointerHandler> handler, Operation operation, const Argument& argument) {
  // The reference is resolved at the moment of sending, so an empty one makes the call a no-op.
  // Callers rely on this and send without checking.
  if (PointerHandler* target = handler.Get()) Guard(target, [&] { (target->*operation)(argument); });
}

// Where the line of sight through a screen point meets the plane that the game is played in.
Vec2 WorldPointUnder(Vec2 screenPoint) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return Canvas::ScreenToWorld(screenPoint);
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  // Solves for z = 0 along the ray. From z = 10 with a direction z of -0.5 the quotient is -20, so
  // the point lies 20 directions ahead of the origin.
  return Vec2(ray.origin - ray.direction * (ray.origin.z / ray.direction.z));
}

}  // namespace

void EventSystem::Dispatch() {
  for (const Touch& touch : Input::Get().Touches()) {
    if (touch.phase == TouchPhase::Began) Begin(touch);
    const auto press = std::ranges::find(presses_, touch.finger, [](const Press& p) { return p.event.finger; });
    // A finger that came down on the world has no record, and the rest of its touch is ignored
    // here.
    if (press == presses_.end()) continue;

    // Movement is handled before the lift, so a finger that travels and lifts in the same frame
    // can still become a drag instead of a click.
    if (press->event.position != touch.position) {
      press->event.position = touch.position;
      Move(*press);
    }
    if (touch.IsOver()) {
      End(*press, touch.phase == TouchPhase::Canceled);
      presses_.erase(press);
    }
  }
  Hover();
  TurnWheel();
}

void EventSystem::Begin(const Touch& touch) {
  const Ref<Object> hit = RaycastUi(touch.startPosition);
  if (!hit) return Physics::PressAt(WorldPointUnder(touch.startPosition));

  const Press press{{touch.finger, touch.startPosition, touch.startPosition}, hit, PressHandlerOf(hit)};
  presses_.push_back(press);
  Send(press.pressed, &PointerHandler::OnPointerDown, press.event);
}

void EventSystem::Move(Press& press) {
  if (!press.dragged) {
    const Vec2 travel = press.event.position - press.event.pressPosition;
    // Travel is measured from where the finger came down, not from the last frame. On a screen
    // 1080 high the drag begins at 16.2 pixels.
    if (glm::length(travel) < kDragThresholdScreenHeights * Screen::Size().y) return;
    const auto taker = FindHandler(press.hit, [&](PointerHandler& handler) { return handler.TakesDrag(travel); });
    // One finger drags a thing at a time.
    if (!taker || std::ranges::count(presses_, taker, &Press::dragged) > 0) return;

    press.dragged = taker;
    // Clearing the pressed handler as it gets its up keeps End from sending a second one. A taker
    // that is itself the pressed handler keeps its press until the finger lifts, but gets no
    // click.
    if (press.pressed != taker) Send(std::exchange(press.pressed, nullptr), &PointerHandler::OnPointerUp, press.event);
    Send(taker, &PointerHandler::OnBeginDrag, press.event);
  }
  if (press.dragged && press.dragged->IsActiveAndEnabled()) Send(press.dragged, &PointerHandler::OnDrag, press.event);
}

void EventSystem::End(const Press& press, bool canceled) {
  // Decided first, because letting go may move the control.
  const bool clicked =
      !canceled && !press.dragged && press.pressed && PressHandlerOf(RaycastUi(press.event.position)) == press.pressed;
  // Up goes out before click, because a control decides in its up handler whether the click
  // counts.
  Send(press.pressed, &PointerHandler::OnPointerUp, press.event);
  if (clicked) Send(press.pressed, &PointerHandler::OnPointerClick, press.event);
  Send(press.dragged, &PointerHandler::OnEndDrag, press.event);
}

void EventSystem::Hover() {
  const Input& input = Input::Get();
  const Ref<PointerHandler> under =
      input.PointerHovers() ? PressHandlerOf(RaycastUi(input.PointerPosition())) : nullptr;
  if (under == hovered_) return;
  // The stored handler is replaced before either call, so the old one hears that it was left
  // before the new one hears that it was entered.
  Send(std::exchange(hovered_, under), &PointerHandler::OnPointerHover, false);
  Send(under, &PointerHandler::OnPointerHover, true);
}

void EventSystem::TurnWheel() {
  const Input& input = Input::Get();
  if (input.Wheel() == 0) return;
  const auto taker = FindHandler(RaycastUi(input.PointerPosition()), &PointerHandler::TakesWheel);
  Send(taker, &PointerHandler::OnWheel, input.Wheel());
}

}  // namespace dusk
