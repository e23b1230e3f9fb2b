/*
 * Animates widgets by small offsets laid over whatever scale, position and angle the game has set.
 * Each Update works out a scale, a lift and an angle from the waves, the pop and the press, and
 * Apply writes the differences. Enabling restarts the clock and the pop; disabling takes the
 * offsets off again. DimWhenLocked separately follows a control's interactable flag.
 */
#include "widgets/motion.h"

#include "engine/anim/ease.h"
#include "engine/time/time.h"
#include "engine/ui/control.h"
#include "widgets/widget.h"

namespace dusk::kit {
namespace {

constexpr float kPopSeconds = 0.25f;
constexpr float kPressedScale = 0.94f;
constexpr float kHoveredScale = 1.025f;
constexpr float kPressScalePerSecond = 1.2f;
constexpr float kDimmedAlpha = 0.65f;

}  // namespace

void Motion::OnEnable() {
  seconds_ = 0;
  isPopping_ = static_cast<bool>(popGroup);
  // Applied at once, so the object does not show at its full size before the first Update.
  Apply(Pop(), 0, angle_);
}

void Motion::OnDisable() {
  pressScale_ = 1;
  Apply(1, 0, 0);
}

void Motion::Update() {
  seconds_ += Time::UnscaledDelta();
  Apply(Pop() * Press() * (1 + At(pulse)), At(bob), At(rock) + spinDegreesPerSecond * seconds_);
}

float Motion::At(const Wave& wave) const {
  return wave.amount == 0 ? 0 : wave.amount * std::sin(2 * kPi * seconds_ / wave.periodSeconds);
}

// Until the delay is over progress stays 0, which keeps the group invisible. It is fully opaque at
// 40% of the pop, while presses stay blocked until the end.
float Motion::Pop() {
  if (!isPopping_) return 1;
  const float progress = Clamp01((seconds_ - popDelaySeconds) / kPopSeconds);
  isPopping_ = progress < 1;
  popGroup->alpha = Clamp01(progress * 2.5f);
  popGroup->blocksRaycasts = !isPopping_;
  return isPopping_ ? LerpUnclamped(popFromScale, 1.f, Eased(Ease::OutBack, progress)) : 1;
}

float Motion::Press() {
  if (!control) return 1;
  float target = 1;
  if (control->interactable) target = control->IsPressed() ? kPressedScale : control->IsHovered() ? kHoveredScale : 1;
  const float step = kPressScalePerSecond * Time::UnscaledDelta();
  // Moves towards the target by a limited step: from 1 to 0.94 takes 0.05 seconds.
  return pressScale_ = std::clamp(target, pressScale_ - step, pressScale_ + step);
}

void Motion::Apply(float scale, float lift, float angle) {
  Object& object = Owner();
  if (scale != scale_) {
    // A value other than the one last written here means the game has set it, so it becomes the
    // new rest. In the same way for the height below: at rest 100 with lift 8 the object is at
    // 108; if the game moves it to 300, the next lift of 5 gives 305.
    if (object.LocalScale() != restScale_ * scale_) restScale_ = object.LocalScale();
    scale_ = scale;
    object.SetLocalScale(restScale_ * scale_);
  }
  if (lift != lift_) {
    const Vec2 position = object.AnchoredPosition();
    if (position.y != restY_ + lift_) restY_ = position.y;
    lift_ = lift;
    object.SetAnchoredPosition({position.x, restY_ + lift_});
  }
  if (angle != angle_) {
    // Adding just the change keeps the game's own turns without a stored rest angle.
    object.SetAngle(object.Angle() + angle - angle_);
    angle_ = angle;
  }
}

void DimWhenLocked::LateUpdate() {
  // The two flags are opposites while the looks are up to date, so equal flags mean that the
  // control has just been locked or unlocked.
  if (isDimmed_ != control_->interactable) return;
  isDimmed_ = !isDimmed_;
  GetOrAdd<CanvasGroup>(Self())->alpha = isDimmed_ ? kDimmedAlpha : 1;
  if (const auto face = Self()->Get<Image>()) face->grey = isDimmed_;
  if (!caption_) return;
  if (isDimmed_) litOutline_ = caption_->outlineColor;
  caption_->outlineColor = isDimmed_ ? kInk : litOutline_;
}

}  // namespace dusk::kit
