// Delivers fingers to the interface: each finger presses, drags and clicks on its own. A finger that travels far enough
// leaves the button it pressed for the scroll view around it. A press that hits no interface goes to the world.
#pragma once

#include <vector>

#include "engine/service.h"
#include "engine/ui/pointer_handler.h"

namespace dusk {

struct Touch;

class EventSystem : public Service<EventSystem> {
 public:
  // Once a frame, after Input::BeginFrame.
  void Dispatch();

 private:
  struct Press {
    PointerEvent event;
    Ref<Object> hit;
    Ref<PointerHandler> pressed;
    Ref<PointerHandler> dragged;
  };

  void Begin(const Touch& touch);
  void Move(Press& press);
  void End(const Press& press, bool canceled);
  void Hover();
  void TurnWheel();

  std::vector<Press> presses_;
  Ref<PointerHandler> hovered_;
};

}  // namespace dusk
