#include "app/main_loop.h"

#include <chrono>
#include <optional>
#include <thread>

#include "app/step_timer.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace dusk {
namespace {

using RealClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr Duration kPausedFrame{0.05};
// How long before the focus a press may come and still count: the press that brings the window back to the front.
constexpr Duration kFocusingPress{1.0};
// A frame lasts at least this share of the display's period. Under vsync it always does, and nothing is added; without,
// waiting it out keeps the loop from drawing pictures that nobody sees.
constexpr double kShortestFrameShare = 0.95;

void PushKey(InputEvent::Kind kind, const WindowEvent& event) {
  const auto key = KeyFromName(event.text);
  // Only Backspace repeats while it is held.
  if (key && (!event.repeat || key == KeyCode::Backspace)) Input::Get().Push({.kind = kind, .key = *key});
}

void Push(InputEvent::Kind kind, const WindowEvent& event) {
  Input::Get().Push(
      {.kind = kind, .finger = event.pointer, .position = event.position, .wheel = event.wheel.y, .text = event.text});
}

// A click on a window in the background reaches it before the focus does. That press is kept, and the release that may
// follow it, for when the focus comes.
struct FocusingPress {
  std::optional<WindowEvent> down;
  bool isReleased = false;
  RealClock::time_point at;

  void Note(const WindowEvent& event) {
    using Type = WindowEvent::Type;
    if (event.type == Type::PointerDown) {
      *this = {.down = event, .at = RealClock::now()};
    } else if (event.type == Type::PointerUp && down && down->pointer == event.pointer) {
      isReleased = true;
    }
  }

  void Replay() {
    if (down && RealClock::now() - at <= kFocusingPress) {
      Push(InputEvent::Kind::PointerDown, *down);
      if (isReleased) Push(InputEvent::Kind::PointerUp, *down);
    }
    *this = {};
  }
};

void Handle(const WindowEvent& event, Engine& engine, FocusingPress& focusing) {
  using Kind = InputEvent::Kind;
  using Type = WindowEvent::Type;
  const auto push = [&event](Kind kind) { Push(kind, event); };
  // Input is queued until the next step, so what arrives during a pause would pile up.
  if (engine.IsPaused() && event.type != Type::FocusGained && event.type != Type::Quit) return focusing.Note(event);
  switch (event.type) {
    case Type::PointerDown: return push(Kind::PointerDown);
    case Type::PointerMove: return push(Kind::PointerMove);
    case Type::PointerUp: return push(Kind::PointerUp);
    case Type::Wheel: return push(Kind::Wheel);
    case Type::Text: return push(Kind::Text);
    case Type::KeyDown: return PushKey(Kind::KeyDown, event);
    case Type::KeyUp: return PushKey(Kind::KeyUp, event);
    case Type::FocusLost:
      focusing = {};
      push(Kind::FocusLost);
      return engine.SetPaused(true);
    case Type::FocusGained: engine.SetPaused(false); return focusing.Replay();
    case Type::Quit: return engine.Quit();
  }
}

}  // namespace

void RunMainLoop(Engine& engine, Window& window) {
  StepTimer timer;
  engine.Step();
  Renderer::Get().Draw(window);
  window.Present();
  Log::Info("The first frame is on screen");

  FocusingPress focusing;
  auto lastFrameStart = RealClock::now();
  while (!engine.HasQuit()) {
    const auto frameStart = RealClock::now();
    const Duration elapsed = frameStart - std::exchange(lastFrameStart, frameStart);

    for (const WindowEvent& event : window.PollEvents()) Handle(event, engine, focusing);
    if (!engine.IsPaused()) {
      for (int steps = timer.Advance(elapsed.count()); steps > 0 && !engine.HasQuit(); --steps) engine.Step();
    }
    Renderer::Get().Draw(window, timer.Blend());
    window.Present();

    const Duration shortest = engine.IsPaused() ? kPausedFrame : Duration(kShortestFrameShare / window.RefreshRate());
    std::this_thread::sleep_until(frameStart + shortest);
  }
}

}  // namespace dusk
