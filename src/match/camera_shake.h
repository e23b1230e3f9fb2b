// Sits on the battle camera. It publishes the size of the view for whatever is placed at the screen's edges, and shakes
// the camera by tilting it: shakes that overlap add up and die away together.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace dusk {

class SpriteRenderer;

class CameraShake : public Component {
 public:
  static inline Ref<CameraShake> instance;
  // In world units.
  static inline float CAMERA_WIDTH = 0, CAMERA_HEIGHT = 0;

  void Awake() override;
  void Start() override;

  // The amount is in degrees. The duration decays by a share each frame, so the shake outlasts it, ever weaker.
  void ShakeCamera(float amount, float duration);
  void ShakeCamera();
  // Its first child dims the scenery while a skill runs.
  void ShowVeil(bool isShown);

  bool shakesAtStart = false;
  float shakeAmount = 0, shakeDuration = 0;
  float shakePercentage = 0;
  float startAmount = 0, startDuration = 0;
  float height = 0, width = 0;
  bool isRunning = false;

  bool smooth = false;  // Blend towards each new tilt instead of adding it.
  float smoothAmount = 5;
  // With `smooth`, no pile of shakes tilts further than this.
  float maxTilt = 180;
  bool haveRota = false;
  std::vector<Ref<SpriteRenderer>> lstSprSize;  // Stretched over the whole view at start.

 private:
  Routine Shake();
};

}  // namespace dusk
