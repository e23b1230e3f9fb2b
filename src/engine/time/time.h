// Game time. Every frame is one step of 1/60 s times the time scale, whatever the display does.
#pragma once

#include <cstdint>

#include "engine/service.h"

namespace dusk {

class Time : public Service<Time> {
 public:
  static constexpr float kStepSeconds = 1.f / 60;

  // The length of this frame, which is also that of its physics step.
  static float Delta() { return Get().delta_; }
  static float UnscaledDelta() { return kStepSeconds; }
  // Seconds since the game started.
  static double Now() { return Get().now_; }
  static double UnscaledNow() { return static_cast<double>(Get().frame_) / 60; }
  static double SinceSceneLoad() { return Get().now_ - Get().sceneStart_; }
  static std::int64_t Frame() { return Get().frame_; }

  // A new scale holds from the next frame on. At 0 there are no physics steps.
  static float Scale() { return Get().scale_; }
  static void SetScale(float scale) { Get().scale_ = scale > 0 ? scale : 0; }
  // Stops game time without touching the scale, for something that covers the whole game.
  static bool IsFrozen() { return Get().isFrozen_; }
  static void SetFrozen(bool frozen) { Get().isFrozen_ = frozen; }

  void Advance() {
    ++frame_;
    delta_ = isFrozen_ ? 0 : kStepSeconds * scale_;
    now_ += delta_;
  }
  void BeginScene() { sceneStart_ = now_; }

 private:
  std::int64_t frame_ = 0;
  double now_ = 0;
  double sceneStart_ = 0;
  float delta_ = kStepSeconds;
  float scale_ = 1;
  bool isFrozen_ = false;
};

}  // namespace dusk
