#include "app/main_loop.h"

#include <chrono>
#include <thread>

#include "app/step_timer.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace dusk {
namespace {

using RealClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kUnsyncedFrame = 16'667us;
constexpr auto kPausedFrame = 50ms;

// Keeps the loop from spinning when presenting does not wait for the display. No display is faster than 400 Hz, so
// pictures that come quicker than that are not synchronised; they are then held to the game's own rate.
class FramePacer {
 public:
  void Wait(RealClock::time_point frameStart) {
    const std::chrono::duration<double> took = RealClock::now() - frameStart;
    averageSeconds_ += (took.count() - averageSeconds_) * kSmoothing;
    if (averageSeconds_ < kFastestDisplaySeconds) std::this_thread::sleep_until(frameStart + kUnsyncedFrame);
  }

 private:
  static constexpr double kFastestDisplaySeconds = 1.0 / 400;
  static constexpr double kSmoothing = 0.1;

  double averageSeconds_ = 0;
};

void PushKey(InputEvent::Kind kind, const WindowEvent& event) {
  const auto key = KeyFromName(event.text);
  // Only Backspace repeats while it is held.
  if (key && (!event.repeat || key == KeyCode::Backspace)) Input::Get().Push({.kind = kind, .key = *key});
}

void Handle(const WindowEvent& event, Engine& engine) {
  using Kind = InputEvent::Kind;
  using Type = WindowEvent::Type;
  const auto push = [&event](Kind kind) {
    Input::Get().Push({.kind = kind,
                       .finger = event.pointer,
                       .position = event.position,
                       .wheel = event.wheel.y,
                       .text = event.text});
  };
  // Input is queued until the next step, so what arrives during a pause would pile up.
  if (engine.IsPaused() && event.type != Type::FocusGained && event.type != Type::Quit) return;
  switch (event.type) {
    case Type::PointerDown: return push(Kind::PointerDown);
    case Type::PointerMove: return push(Kind::PointerMove);
    case Type::PointerUp: return push(Kind::PointerUp);
    case Type::Wheel: return push(Kind::Wheel);
    case Type::Text: return push(Kind::Text);
    case Type::KeyDown: return PushKey(Kind::KeyDown, event);
    case Type::KeyUp: return PushKey(Kind::KeyUp, event);
    case Type::FocusLost: push(Kind::FocusLost); return engine.SetPaused(true);
    case Type::FocusGained: return engine.SetPaused(false);
    case Type::Quit: return engine.Quit();
  }
}

void ShowStoreNotices(Window& window) {
  while (const auto notice = Prefs::TakeNotice()) {
    Log::Warning("{}", *notice);
    window.ShowMessage(*notice);
  }
}

}  // namespace

void RunMainLoop(Engine& engine, Window& window) {
  StepTimer timer;
  FramePacer pacer;
  engine.Step();
  auto lastFrameStart = RealClock::now();
  while (!engine.HasQuit()) {
    const auto frameStart = RealClock::now();
    const std::chrono::duration<double> elapsed = frameStart - std::exchange(lastFrameStart, frameStart);

    for (const WindowEvent& event : window.PollEvents()) Handle(event, engine);
    if (!engine.IsPaused()) {
      for (int steps = timer.Advance(elapsed.count()); steps > 0 && !engine.HasQuit(); --steps) engine.Step();
    }
    Renderer::Get().Draw(window, timer.Blend());
    window.Present();
    ShowStoreNotices(window);

    if (engine.IsPaused()) std::this_thread::sleep_until(frameStart + kPausedFrame);
    pacer.Wait(frameStart);
  }
}

}  // namespace dusk
