/*
 * Runs two timed effects on one skeleton's colour. For the flash, a routine swaps the colours
 * while Update counts the time down and clears IsChange, which the routine reads to stop. The
 * blink has no routine: each Update moves alpha one step towards valueHide or valueShow and turns
 * round on arrival. Without a skeleton the setters do nothing and alpha reads as 1.
 */
#include "core/anim/change_color_skeleton.h"

#include "engine/anim/skeleton.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace dusk {
namespace {

constexpr float kHitFlashSeconds = 0.1f;
constexpr float kHiddenMargin = 0.01f;
constexpr float kShownMargin = 0.001f;
constexpr float kEndSpeedFactor = 10;
// Six steps of a sixtieth must use up a tenth of a second, whatever their rounding.
constexpr float kRoundingSeconds = 1e-5f;

bool RunsOut(float& secondsLeft) {
  secondsLeft -= Time::Delta();
  return secondsLeft <= kRoundingSeconds;
}

}  // namespace

namespace tools {

void ChangeColorSkeleton::Awake() { skeleton_ = Self()->Get<Skeleton>(); }

void ChangeColorSkeleton::Update() {
  StepFlash();
  StepBlink();
}

void ChangeColorSkeleton::StartAutoSetColor(float time) {
  TimeChangeColor = time;
  IsChange = true;
  StartRoutine(Flash());
}

void ChangeColorSkeleton::SetHitColor() { StartAutoSetColor(kHitFlashSeconds); }

void ChangeColorSkeleton::EndAutoSetColor() {
  IsChange = false;
  SetDefaultColor();
}

Routine ChangeColorSkeleton::Flash() {
  // The test comes last, so even a flash that is ended early shows one tint and finishes on white.
  // At the default speed of 5 a phase lasts 0.05 seconds, so both fill the 0.1 of a hit.
  do {
    SetColor(colorAuto);
    co_await Seconds(speedAutoChangeColor / 100);
    SetDefaultColor();
    co_await Seconds(speedAutoChangeColor / 100);
  } while (IsChange);
}

void ChangeColorSkeleton::StepFlash() {
  if (IsChange && RunsOut(TimeChangeColor)) EndAutoSetColor();
}

void ChangeColorSkeleton::AutoHideShow(float time, float endAlpha) {
  TimeHideShow = time;
  endAlpha_ = endAlpha;
  IsHideShow = true;
  // An opaque skeleton fades out first; a fainter one starts by rising to valueShow.
  isFadingOut_ = Alpha() >= 1;
}

void ChangeColorSkeleton::HideShow(float target, float speed) {
  SetAlpha(Lerp(Alpha(), target, Time::Delta() * speed));
}

void ChangeColorSkeleton::EndHideShow() {
  IsHideShow = false;
  HideShow(endAlpha_, SpeedHideShow * kEndSpeedFactor);
}

void ChangeColorSkeleton::StepBlink() {
  if (!IsHideShow) return;
  // Each step closes only a share of the gap, so arrival is judged within a margin. At speed 40
  // and a sixtieth of a second that share is two thirds: alpha falls from 1 to about 0.53, 0.38,
  // 0.33 and 0.309, which is below 0.31.
  const bool hasArrived = isFadingOut_ ? Alpha() <= valueHide + kHiddenMargin : Alpha() >= valueShow - kShownMargin;
  if (RunsOut(TimeHideShow)) {
    EndHideShow();
  } else if (hasArrived) {
    isFadingOut_ = !isFadingOut_;
  } else {
    HideShow(isFadingOut_ ? valueHide : valueShow, SpeedHideShow);
  }
}

void ChangeColorSkeleton::SetColor(Color color) {
  if (skeleton_) skeleton_->color = color;
}

float ChangeColorSkeleton::Alpha() const { return skeleton_ ? skeleton_->color.a : 1; }

void ChangeColorSkeleton::SetAlpha(float alpha) {
  if (skeleton_) skeleton_->color.a = alpha;
}

}  // namespace tools

void skeleton_colors::ChangeColorSkeleton::Update() {
  // Switched off, the flash's clock stands still, but a Flash routine already running keeps
  // swapping colours.
  if (TrueChangeColor) StepFlash();
  if (TrueHideShow) StepBlink();
}

}  // namespace dusk
