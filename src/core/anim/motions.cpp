/*
 * Drives simple motions in three ways: named timers replay a tween or close an object, an endless
 * tween bobs a widget, and per-step updates turn objects by speed times elapsed time.
 */
#include "core/anim/motions.h"

#include "engine/anim/tween_animation.h"
#include "engine/time/time.h"

namespace dusk {

void AutoTweenAnimation::Start() {
  InvokeRepeating("RunTweenAnim", TimeDelay, TimeRate, [this] { RunTweenAnim(); });
}

void AutoTweenAnimation::RunTweenAnim() {
  if (const Ref<TweenAnimation> tween = Self()->Get<TweenAnimation>()) tween->Restart();
}

void EffectMoveUI::Start() {
  AnchorMoveY(Self(), Self()->AnchoredPosition().y + AddAnchorPosY, timeMove)
      .Ease(Ease::Linear)
      .Loops(Tween::kForever, LoopType::Yoyo);
}

void AutoOffGameObject::OnEnable() {
  // A Close still pending from an earlier activation would otherwise cut this one short.
  CancelInvoke("Close");
  Invoke("Close", TimeToLive, [this] { Close(); });
}

void Rotates::SetAxisRotate(Axis about) {
  if (about < Axis::X || about > Axis::Z) return;
  curRotationSpeed = {0, 0, 0};
  curRotationSpeed[static_cast<int>(about)] = speedRotate;
}

void Rotates::FixedUpdate() {
  if (ISROTATE) {
    // Rebuilt at each step, so a new axis, speed or direction takes effect on the next one.
    SetAxisRotate(axis);
    Self()->Rotate(curRotationSpeed * Time::Delta(), rotationSpace);
  } else if (IsResetRotation) {
    ResetRotation();
  }
}

void RotationObject::Update() {
  if (isPauseRotation) return;
  // Keeps the angle within one turn and its sign: 359 plus 3 becomes 2.
  angle.z = std::fmod(angle.z + Time::Delta() * static_cast<float>(speedMore * dir), 360.f);
  Self()->SetEulerAngles(angle);
}

}  // namespace dusk
