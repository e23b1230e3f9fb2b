/*
 * Turns a queue of raw events into a snapshot that holds still for a whole frame. Push only stores
 * an event; BeginFrame clears what belonged to the last frame and then applies events in order
 * until one has to wait. The queries read the lists left by that pass.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/time/time.h"

namespace dusk {

using Kind = InputEvent::Kind;

void Input::Push(InputEvent event) { queue_.push_back(std::move(event)); }

void Input::BeginFrame() {
  std::erase_if(touches_, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;
  keysDown_.clear();
  typed_.clear();
  wheel_ = 0;

  // One waiting event holds back everything behind it, which keeps the order of arrival. With a
  // press and release queued together, the first frame applies the press and stops; the next turns
  // the touch Stationary, and the release then goes through.
  while (!queue_.empty() && !MustWait(queue_.front())) {
    Apply(queue_.front());
    queue_.pop_front();
  }
}

bool Input::PointerDown() const {
  return std::ranges::any_of(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

// With no touches all_of is true, so the answer is false.
bool Input::PointerHeld() const { return !std::ranges::all_of(touches_, &Touch::IsOver); }
bool Input::PointerUp() const { return std::ranges::any_of(touches_, &Touch::IsOver); }
bool Input::GetKeyDown(KeyCode key) const { return std::ranges::count(keysDown_, key) > 0; }
bool Input::GetKey(KeyCode key) const { return std::ranges::count(keysHeld_, key) > 0; }

// The pointer leads into touches_ and is good only until that vector next changes.
Touch* Input::FindTouch(int finger) {
  const auto found = std::ranges::find(touches_, finger, &Touch::finger);
  return found == touches_.end() ? nullptr : &*found;
}

// An event waits for the next frame when it would overwrite a beginning or an end that nobody has seen yet.
bool Input::MustWait(const InputEvent& event) {
  const Touch* touch = FindTouch(event.finger);
  if (event.kind == Kind::PointerUp) return touch && touch->phase == TouchPhase::Began;
  if (event.kind == Kind::PointerDown) return touch && touch->IsOver();
  return false;
}

void Input::Apply(const InputEvent& event) {
  switch (event.kind) {
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp: ApplyPointer(event); break;
    case Kind::Wheel: wheel_ += event.wheel; break;
    case Kind::Text: typed_ += event.text; break;
    // keysDown_ is left alone, so a key pressed and released within one frame still answers
    // GetKeyDown, though no longer GetKey.
    case Kind::KeyUp: std::erase(keysHeld_, event.key); break;
    case Kind::KeyDown:
      // Whatever covers a frozen game keeps the keys from it, as it does the pointer.
      if (Time::Exists() && Time::IsFrozen()) break;
      // A held key repeats for typing, but is pressed only once.
      if (event.key == KeyCode::Backspace) typed_ += '\b';
      if (GetKey(event.key)) break;
      keysDown_.push_back(event.key);
      keysHeld_.push_back(event.key);
      break;
    case Kind::FocusLost:
      keysHeld_.clear();
      pointerHovers_ = false;
      for (Touch& touch : touches_) {
        // The canceled touch stays listed until the next BeginFrame; a late release of that finger
        // then finds nothing left to end.
        if (!touch.IsOver()) touch.phase = TouchPhase::Canceled;
      }
      break;
  }
}

void Input::ApplyPointer(const InputEvent& event) {
  pointer_ = event.position;
  pointerHovers_ = event.finger == kMouseFinger;

  Touch* touch = FindTouch(event.finger);
  if (!touch) {
    // A move or release without a touch has already updated the pointer, which is all a hovering
    // mouse needs.
    if (event.kind != Kind::PointerDown) return;
    touches_.push_back({.finger = event.finger, .position = event.position, .startPosition = event.position});
    return;
  }
  if (touch->IsOver()) return;

  if (event.kind == Kind::PointerUp) {
    touch->phase = TouchPhase::Ended;
  } else if (touch->phase == TouchPhase::Stationary && touch->position != event.position) {
    // Only a Stationary touch becomes Moved: one that began in this frame stays Began, though its
    // position still follows the finger.
    touch->phase = TouchPhase::Moved;
  }
  touch->position = event.position;
}

}  // namespace dusk
