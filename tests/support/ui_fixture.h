// An engine with an empty canvas and a finger. Points are canvas pixels from the middle of the screen.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "support/engine_fixture.h"

namespace dusk {

// Plays a finger on an otherwise empty canvas: each event is pushed to the input and followed by
// one engine step, so it is handled before the next one arrives.
class UiTest : public EngineTest {
 protected:
  using Kind = InputEvent::Kind;

  UiTest() { canvas->Add<Canvas>(); }

  static Ref<Object> Box(Ref<Object> parent, Vec2 position, Vec2 size = {200, 100}) {
    const Ref<Object> box = Object::Create("Box", parent);
    box->SetAnchoredPosition(position);
    box->SetSize(size);
    return box;
  }
  // The button keeps a reference to the counter, which must outlive it.
  static Ref<Button> CountingButton(Ref<Object> box, int& clicks) {
    const Ref<Button> button = box->Add<Button>();
    button->onClick.Add([&clicks] { ++clicks; });
    return button;
  }

  Vec2 OnScreen(Vec2 point) const { return LocalToScreen(*canvas, point); }
  void Send(InputEvent event) {
    Input::Get().Push(std::move(event));
    Frames(1);
  }
  void Finger(Kind kind, Vec2 point, int finger = 0) { Send({kind, finger, OnScreen(point)}); }
  void Click(Vec2 point) { Drag(point, point, 0); }
  // From 0 to 100 in 4 frames, the moves go to 25, 50, 75 and 100. With no frames it is a click,
  // and without the lift the finger stays down for the test to go on with.
  void Drag(Vec2 from, Vec2 to, int frames, bool lift = true) {
    Finger(Kind::PointerDown, from);
    for (int i = 1; i <= frames; ++i) Finger(Kind::PointerMove, Lerp(from, to, static_cast<float>(i) / frames));
    if (lift) Finger(Kind::PointerUp, to);
  }

  const Ref<Object> canvas = Object::Create("Canvas");
};

}  // namespace dusk
