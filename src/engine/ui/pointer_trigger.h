// Turns raw pointer events on an area into bound operations, where a button's click is not enough.
#pragma once

#include "engine/ui/button.h"

namespace dusk {

class PointerTrigger : public Button {
 public:
  // Without a drag listener, drags pass on to a scroll view above.
  bool TakesDrag(Vec2) const override { return !(onBeginDrag.IsEmpty() && onDrag.IsEmpty() && onEndDrag.IsEmpty()); }
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Invoke(event); }
  void OnDrag(const PointerEvent& event) override { onDrag.Invoke(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag.Invoke(event); }

  ControlEvent<PointerEvent> onBeginDrag{*this};
  ControlEvent<PointerEvent> onDrag{*this};
  ControlEvent<PointerEvent> onEndDrag{*this};
};

}  // namespace dusk
