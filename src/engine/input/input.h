// The state of fingers and keys for the current frame. Events are queued as they arrive and take effect at the start of
// a frame; a tap quicker than a frame is spread over two, so that everyone who polls sees it begin and end.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/service.h"

namespace dusk {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are screen pixels from the bottom left.
struct Touch {
  int finger = kMouseFinger;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 startPosition{};

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

class Input : public Service<Input> {
 public:
  void Push(InputEvent event);
  void BeginFrame();

  // Oldest first. A touch is still listed in the frame in which it ends.
  const std::vector<Touch>& Touches() const { return touches_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(index); }

  // Where the mouse or the finger that was heard from last is.
  Vec2 PointerPosition() const { return pointer_; }
  // Whether the pointer stays on the screen between presses, as a mouse does.
  bool PointerHovers() const { return pointerHovers_; }
  bool PointerDown() const;  // a touch began in this frame
  bool PointerHeld() const;
  bool PointerUp() const;  // a touch ended in this frame

  bool GetKeyDown(KeyCode key) const;  // pressed in this frame
  bool GetKey(KeyCode key) const;      // held

  // What was typed in this frame, in order; '\b' stands for Backspace.
  const std::string& TypedText() const { return typed_; }
  float Wheel() const { return wheel_; }

 private:
  Touch* FindTouch(int finger);
  bool MustWait(const InputEvent& event);
  void Apply(const InputEvent& event);
  void ApplyPointer(const InputEvent& event);

  std::deque<InputEvent> queue_;
  std::vector<Touch> touches_;
  std::vector<KeyCode> keysDown_;
  std::vector<KeyCode> keysHeld_;
  std::string typed_;
  Vec2 pointer_{-1, -1};
  bool pointerHovers_ = false;
  float wheel_ = 0;
};

}  // namespace dusk
