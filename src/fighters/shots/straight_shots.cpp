/*
 * Moves shots by speed times frame length, so their pace does not depend on the frame rate.
 */
#include "fighters/shots/straight_shots.h"

#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace dusk {

namespace {

constexpr float kLifeSeconds = 2;

}  // namespace

void WaveLinearShot::Start() {
  if (!isPlayer && !notChangeScale) Owner().SetLocalScale(Owner().LocalScale() * Vec3(-1, 1, 0));
  if (obj_NeedDestroy) Destroy(Self(), kLifeSeconds);
}

void WaveLinearShot::Update() { Owner().Translate({(isPlayer ? 1 : -1) * MoveSpeed * Time::Delta(), 0, 0}); }

void MoveLinearShot::Update() {
  if (Owner().Position().x > Maxx) Owner().Translate({-moveSpeed * Time::Delta(), 0, 0});
}

void SinWaveShot::Start() {
  pos_ = Owner().Position();
  // A shot that starts at x = 0 counts as being on the right half.
  vtMove_ = pos_.x < 0 ? Owner().Right() : -Owner().Right();
  axis_ = Owner().Up();
  Destroy(Self(), kLifeSeconds);
}

void SinWaveShot::Update() {
  // `pos_` keeps the path without the sway. Adding the sway to it would pile up from frame to
  // frame.
  pos_ += vtMove_ * Time::Delta() * MoveSpeed;
  Owner().SetPosition(pos_ + axis_ * static_cast<float>(std::sin(Time::Now() * frequency)) * magnitude);
}

}  // namespace dusk
