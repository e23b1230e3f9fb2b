/*
 * Measures the battle camera's view, stretches the covers over it and runs the shake as one
 * routine. ShakeCamera only changes the shared amounts and durations; a routine already running
 * picks them up in its next frame, so a second one is not started.
 */
#include "match/camera_shake.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/time/random.h"
#include "engine/time/time.h"

namespace dusk {
namespace {

constexpr float kSpentDuration = 0.01f;
constexpr float kRaisedRestDegrees = 60;

}  // namespace

void CameraShake::Awake() {
  if (!instance) instance = this;
  const Vec2 view = Camera::Main()->ViewSize();
  CAMERA_WIDTH = view.x;
  CAMERA_HEIGHT = view.y;
}

void CameraShake::Start() {
  const Vec2 view = Camera::Main()->ViewSize();
  width = view.x;
  height = view.y;
  for (const Ref<SpriteRenderer> cover : lstSprSize) {
    // A view of 16 by 9 and a sprite of 4 by 3 units give a scale of 4 by 3.
    if (cover && cover->sprite) cover->Self()->SetLocalScale(Vec3(view / cover->sprite.WorldSize(), 0));
  }
  if (shakesAtStart) ShakeCamera();
}

void CameraShake::ShakeCamera(float amount, float duration) {
  shakeAmount += amount;
  shakeDuration += duration;
  ShakeCamera();
}

void CameraShake::ShakeCamera() {
  // The new totals become the full strength from which the fading is measured, so the percentage
  // restarts at 1.
  startAmount = shakeAmount;
  startDuration = shakeDuration;
  if (!isRunning) StartRoutine(Shake());
}

void CameraShake::ShowVeil(bool isShown) { Self()->Child(0)->SetActive(isShown); }

Routine CameraShake::Shake() {
  isRunning = true;
  while (shakeDuration > kSpentDuration) {
    const Vec3 jolt = Random::InsideUnitSphere() * (smooth ? std::min(shakeAmount, maxTilt) : shakeAmount);
    shakePercentage = shakeDuration / startDuration;
    shakeAmount = startAmount * shakePercentage;
    // Each frame removes the share Time::Delta(), so a duration of 1 takes about 4.6 seconds to
    // fall to 0.01.
    shakeDuration = Lerp(shakeDuration, 0.f, Time::Delta());

    const Quat now = Self()->LocalRotation();
    const Quat tilt = Euler({jolt.x, jolt.y, 0});
    Self()->SetLocalRotation(smooth ? Blend(now, tilt, Time::Delta() * smoothAmount) : now * tilt);
    co_await NextFrame();
  }
  shakeAmount = shakeDuration = 0;
  // Without smooth, the tilts pile up on the current rotation, so the camera must be set back to
  // its rest angle here.
  Self()->SetLocalEulerAngles({haveRota ? kRaisedRestDegrees : 0, 0, 0});
  isRunning = false;
}

}  // namespace dusk
