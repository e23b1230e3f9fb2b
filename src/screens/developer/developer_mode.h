// Developer mode, which lasts across scenes and shows the frame time and the log, and a few commands for testing.
#pragma once

#include "engine/scene/object.h"

namespace dusk {

class Text;
class TweenAnimation;

class KS_DevControl : public Component {
 public:
  static inline Ref<KS_DevControl> Current;
  static constexpr int kDeveloperTaps = 7;

  void Awake() override;
  void GotoDevMode() { ++devCount; }
  // The mode is on after exactly `kDeveloperTaps` taps, and off after any other number.
  void changFlag();

  Ref<Object> reporter;  // The log viewer.
  bool devMode = false;
  int devCount = 0;
};

// Shows the smoothed frame time while it is enabled.
class KS_FPS : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Ref<Text> label;
  float deltaTime = 0;

 private:
  double lastFrameSeconds_ = 0;
};

namespace MenuItems {

void ClearData();
void SetCoins();
// No lesson can be completed from outside.
inline void CompleteTutorial() {}

}  // namespace MenuItems

// Two components for trying things out in a scene.
class TestingShop : public Component {
 public:
  void Next();

  Ref<TweenAnimation> tweenNext;
};

class TestCompression : public Component {};

}  // namespace dusk
