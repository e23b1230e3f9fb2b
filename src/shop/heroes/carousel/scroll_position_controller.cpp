/*
 * Moves a list by one of three means: a glide to a cell, a drag, or coasting after a release.
 * Starting one ends the others, and each changes the position through MoveTo, which tells the
 * listener. A release coasts until it is slow enough, then glides to the nearest cell if snapping
 * is on. Only a finished glide reports a selection.
 */
#include "shop/heroes/carousel/scroll_position_controller.h"

#include "engine/anim/ease.h"
#include "engine/time/time.h"

namespace dusk {
namespace {

constexpr float kStillCellsPerSecond = 0.001f;
constexpr float kCloseEnoughCells = 0.01f;
constexpr float kLongestPullCells = 1.5f;
constexpr float kVelocityFollowPerSecond = 10;

}  // namespace

void ScrollPositionController::ResetScroll() {
  position_ = previousPosition_ = dragStartPosition_ = velocity_ = 0;
  glide_ = {};
}

void ScrollPositionController::ScrollTo(int index, float seconds) {
  auto target = static_cast<float>(index);
  if (movementType == MovementType::Unrestricted) {
    const auto count = static_cast<float>(dataCount);
    float way = Looped(target) - Looped(position_);
    // A loop takes the shorter way round: with 10 cells, from 9 to 0 the way of -9 becomes +1 and
    // the target 10. The position itself is not wrapped, so it can leave the range of indices.
    if (std::abs(way) > count / 2) way = std::copysign(count - std::abs(way), -way);
    target = position_ + way;
  }
  glide_ = {position_, target, seconds, Time::UnscaledNow()};
  velocity_ = 0;
  autoScrolling = true;
  coasting_ = dragging_ = false;
}

float ScrollPositionController::Looped(float position) const {
  const auto count = static_cast<float>(std::max(dataCount, 1));
  // With 10 cells, -1 gives 9 and -0.5 gives 9.5.
  if (position < 0) return count - 1 + std::fmod(position + 1, count);
  return position > count - 1 ? std::fmod(position, count) : position;
}

float ScrollPositionController::WayBack(float position) const {
  if (movementType == MovementType::Unrestricted) return 0;
  // With 10 cells, 10.5 gives -1.5, -2 gives 2, and a position between the ends gives 0.
  return std::clamp(position, 0.f, static_cast<float>(std::max(dataCount - 1, 0))) - position;
}

int ScrollPositionController::NearestIndex() const {
  // Rounding comes before looping, so that in a loop of 10 a position of 9.6 becomes 10 and then
  // 0, not 10.
  return RoundToInt(Looped(std::round(position_ + WayBack(position_))));
}

void ScrollPositionController::MoveTo(float position) {
  position_ = movementType == MovementType::Clamped ? position + WayBack(position) : position;
  if (OnUpdatePosition) OnUpdatePosition(position_);
}

void ScrollPositionController::OnBeginDrag(const PointerEvent& event) {
  pointerStart_ = ScreenToLocal(Owner(), event.position);
  // Levelling previousPosition_ too keeps earlier movement out of the first velocity sample.
  dragStartPosition_ = previousPosition_ = position_;
  velocity_ = 0;
  dragging_ = true;
  autoScrolling = coasting_ = false;
}

void ScrollPositionController::OnDrag(const PointerEvent& event) {
  // A ScrollTo or a disable during the drag ends it, and the rest of the gesture is ignored.
  if (!dragging_) return;
  const Vec2 travel = (ScreenToLocal(Owner(), event.position) - pointerStart_) / Owner().Size();
  const float pulled =
      dragStartPosition_ + (directionOfRecognize == Direction::Vertical ? travel.y : -travel.x) * scrollSensitivity;
  // Past an end, the further it is pulled the less it gives.
  const float back = WayBack(pulled);
  // Pulled 3 cells past an end, the list shows 3 * 1.5 / (3 + 3) = 0.75 of a cell beyond it, and
  // it never reaches 1.5. Between the ends back is 0 and nothing changes.
  MoveTo(pulled + back - back * kLongestPullCells / (std::abs(back) + 2 * kLongestPullCells));
}

void ScrollPositionController::OnEndDrag(const PointerEvent&) {
  coasting_ = dragging_;
  dragging_ = false;
}

void ScrollPositionController::OnWheel(float notches) {
  // Counting from the glide's end lets quick notches add up: on the way to 4, a negative one aims
  // for 5.
  const float target = std::round(autoScrolling ? glide_.to : position_) - std::copysign(1.f, notches);
  ScrollTo(RoundToInt(target + WayBack(target)), snap.seconds);
}

void ScrollPositionController::Update() {
  const float step = Time::UnscaledDelta();
  if (autoScrolling) {
    StepGlide();
  } else if (coasting_) {
    StepCoast();
  } else if (dragging_ && inertia) {
    // The velocity is smoothed over several frames, so one uneven frame before the release hardly
    // alters the throw.
    velocity_ = Lerp(velocity_, (position_ - previousPosition_) / step, kVelocityFollowPerSecond * step);
  }
  previousPosition_ = position_;
}

void ScrollPositionController::StepGlide() {
  const auto elapsed = static_cast<float>(Time::UnscaledNow() - glide_.startTime);
  const float t = glide_.seconds > 0 ? Clamp01(elapsed / glide_.seconds) : 1;
  // Cleared before the callbacks, so a ScrollTo made from one of them is kept.
  autoScrolling = !Approximately(t, 1);
  MoveTo(autoScrolling ? Lerp(glide_.from, glide_.to, Eased(Ease::InOutCubic, t)) : glide_.to);
  if (!autoScrolling && OnItemSelected) OnItemSelected(NearestIndex());
}

void ScrollPositionController::StepCoast() {
  const float step = Time::UnscaledDelta();
  if (const float back = WayBack(position_); std::abs(back) > kCloseEnoughCells) {
    velocity_ = 0;
    // The exponential makes the return independent of the frame rate: after elasticity seconds
    // about 63% of the pull is gone.
    return MoveTo(position_ + back * (1 - std::exp(-step / elasticity)));
  }
  velocity_ *= std::pow(decelerationRate, step);
  MoveTo(position_ + velocity_ * step);
  coasting_ = std::abs(velocity_) >= kStillCellsPerSecond;
  // At the default rate a throw of 10 cells a second falls below the threshold of 2 in about 0.46
  // seconds. ScrollTo also ends the coasting.
  if (snap.isEnabled && std::abs(velocity_) < snap.velocityThreshold) ScrollTo(NearestIndex(), snap.seconds);
}

}  // namespace dusk
