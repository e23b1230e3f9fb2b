/*
 * Scrolls by changing the content's anchored position within the limits that ContentLimits works
 * out anew for each use, so resized content needs no notice. A drag places the content directly,
 * and Update measures its speed meanwhile; after the drag, Glide spends that speed and pulls the
 * content back inside its limits. Update also compares positions between frames, which is how it
 * reports changes from any source.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/time/time.h"

namespace dusk {
namespace {

constexpr float kStretchResistance = 0.55f;
constexpr float kSpringBackPerFrame = 0.18f;     // of the way that is left
constexpr float kOvershootSpeedPerFrame = 0.6f;  // what a glide keeps of its speed past an end
constexpr float kSpeedFollowPerFrame = 0.4f;
constexpr float kRestPixels = 0.5f;
constexpr float kRestPixelsPerSecond = 4;

// The further the content is pulled past an end, the less it gives; never by a whole view.
float Stretched(float pull, float viewLength) {
  // With a view of 400, a pull of 200 gives 110 / (110 / 400 + 1), about 86; however long the
  // pull, the result stays below 400.
  return viewLength > 0 ? pull * kStretchResistance / (std::abs(pull) * kStretchResistance / viewLength + 1) : 0;
}

}  // namespace

ScrollRect::Limits ScrollRect::ContentLimits() const {
  if (!content) return {Vec2(0), Vec2(0)};
  const Rect view = Owner().LocalRect();
  const Rect own = content->LocalRect();
  const Vec2 scale(content->LocalScale());
  // The offset between local and anchored position, needed because the rectangles are in local
  // terms and the limits in anchored ones.
  const Vec2 anchor = Vec2(content->LocalPosition()) - content->AnchoredPosition();
  // For example, a view from -200 to 200 and content 1000 high, with its pivot and anchor at the
  // top, give low = 200 - 0 - 200 = 0 and high = -200 + 1000 - 200 = 600. At low the tops meet, at
  // high the bottoms.
  Limits limits{view.max - own.max * scale - anchor, view.min - own.min * scale - anchor};
  for (const int axis : {0, 1}) {
    // Content smaller than the view rests where its pivot says.
    if (limits.low[axis] <= limits.high[axis]) continue;
    // Both limits become one point, so the range is 0: a pivot of 1 keeps the content's top at the
    // view's top, 0.5 centres it.
    limits.low[axis] = limits.high[axis] = Lerp(limits.high[axis], limits.low[axis], content->Pivot()[axis]);
  }
  return limits;
}

Vec2 ScrollRect::Range() const {
  const Limits limits = ContentLimits();
  return limits.high - limits.low;
}

Vec2 ScrollRect::NormalizedPosition() const {
  const Limits limits = ContentLimits();
  Vec2 position{0};
  for (const int axis : {0, 1}) {
    const float range = limits.high[axis] - limits.low[axis];
    // Without travel the position stays 0. This also covers missing content, whose limits are
    // equal, so it is not dereferenced.
    if (range > 0) position[axis] = (limits.high[axis] - content->AnchoredPosition()[axis]) / range;
  }
  return position;
}

void ScrollRect::SetNormalized(int axis, float position) {
  if (!content) return;
  const Limits limits = ContentLimits();
  Vec2 anchored = content->AnchoredPosition();
  // The ends are swapped on purpose: the higher the content is moved, the lower the part of it on
  // view, so 0 maps to high.
  anchored[axis] = LerpUnclamped(limits.high[axis], limits.low[axis], position);
  content->SetAnchoredPosition(anchored);
  velocity[axis] = 0;
}

void ScrollRect::OnPointerDown(const PointerEvent& event) {
  velocity = Vec2(0);
  Control::OnPointerDown(event);
}

bool ScrollRect::TakesDrag(Vec2 travel) const {
  // The larger part of the travel picks the axis, ties counting as horizontal. A vertical-only
  // view refuses a sideways drag, which leaves it to a handler further up.
  return content && IsInteractable() && Moves(std::abs(travel.x) >= std::abs(travel.y) ? 0 : 1);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  velocity = Vec2(0);
  // Measured in the viewport's space, because the content's own space moves along with the drag.
  grabPoint_ = ScreenToLocal(Owner(), event.position);
  grabPosition_ = content->AnchoredPosition();
  onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const Limits limits = ContentLimits();
  const Vec2 wanted = grabPosition_ + ScreenToLocal(Owner(), event.position) - grabPoint_;
  Vec2 position = content->AnchoredPosition();
  for (const int axis : {0, 1}) {
    if (!Moves(axis)) continue;
    // Worked out from the grab each time, not from the last position, so the resistance does not
    // pile up from event to event.
    position[axis] = std::clamp(wanted[axis], limits.low[axis], limits.high[axis]);
    if (elastic) position[axis] += Stretched(wanted[axis] - position[axis], Owner().Size()[axis]);
  }
  content->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
  // The flag makes the end fire once, and not at all if OnDisable has already dropped the drag.
  if (std::exchange(dragging_, false)) onEndDrag.Invoke();
}

void ScrollRect::OnWheel(float notches) {
  if (!content || dragging_) return;
  const int axis = vertical ? 1 : 0;
  const Limits limits = ContentLimits();
  Vec2 position = content->AnchoredPosition();
  position[axis] += (vertical ? -notches : notches) * wheelStepPixels;
  position[axis] = std::clamp(position[axis], limits.low[axis], limits.high[axis]);
  content->SetAnchoredPosition(position);
  velocity = Vec2(0);
  onWheel.Invoke(notches);
}

void ScrollRect::Update() {
  if (!content) return;
  const float seconds = Time::UnscaledDelta();
  if (dragging_) {
    // Smoothed over frames: from rest, a steady 1000 reads as 400, 640, 784. A finger that stops
    // before letting go lets the speed die down, so there is no flick.
    velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition_) / seconds, kSpeedFollowPerFrame);
  } else {
    Glide(seconds);
  }
  const Vec2 position = content->AnchoredPosition();
  if (std::exchange(lastPosition_, position) != position) onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity = Vec2(0);
}

void ScrollRect::Glide(float seconds) {
  const Limits limits = ContentLimits();
  Vec2 position = content->AnchoredPosition();
  for (const int axis : {0, 1}) {
    float& speed = velocity[axis];
    // Raised to the frame's time, so the loss does not depend on the frame rate: at 0.135 a
    // second, half a second leaves about 37 percent.
    speed *= std::pow(decelerationRate, seconds);
    if (!inertia || !Moves(axis) || std::abs(speed) < kRestPixelsPerSecond) speed = 0;
    if (!Moves(axis)) continue;

    position[axis] += speed * seconds;
    // The distance past the nearer limit, signed, and 0 inside. Even without speed this goes on,
    // so content let go beyond an end still returns.
    const float beyond = position[axis] - std::clamp(position[axis], limits.low[axis], limits.high[axis]);
    if (beyond == 0) continue;
    const bool springs = elastic && std::abs(beyond) > kRestPixels;
    // An overshoot of 10 shrinks to 8.2 in one frame; within half a pixel, or when not elastic,
    // the content is put exactly on the limit and stops.
    position[axis] -= springs ? beyond * kSpringBackPerFrame : beyond;
    speed *= springs ? kOvershootSpeedPerFrame : 0;
  }
  if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}

}  // namespace dusk
