/*
 * Turns a control's name into finger events. A survey of the screen yields a point to press,
 * frames are played until that point keeps still, and down and up events are then queued with
 * frames between them so that the game can answer. If no control of that name can be pressed, a
 * list around one is dragged and the search starts afresh, since a survey no longer holds once a
 * frame has run.
 */
#include "playtest/hand.h"

#include <glm/common.hpp>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/raycast.h"
#include "engine/ui/scroll_rect.h"
#include "playtest/session.h"
#include "playtest/survey.h"

namespace dusk::playtest {
namespace {

using Kind = InputEvent::Kind;

constexpr int kTapFrames = 3;
constexpr int kMaxSettleFrames = 60;
constexpr float kSettledPixelsPerFrame = 0.5f;
constexpr int kMaxSwipes = 40;
constexpr float kSwipeViewShare = 0.7f;
constexpr double kSwipeSeconds = 0.2;
constexpr double kSwipeRestSeconds = 0.25;

struct Aim {
  Ref<Control> control;
  Vec2 point;
  float alpha;
};

// Takes the first match that has a press point, so a duplicate that cannot be pressed is passed
// over.
std::optional<Aim> AimAt(const std::string& name) {
  const Survey survey;
  for (const Survey::Target& target : survey.Targets()) {
    if (!HasName(*target.control, name)) continue;
    if (const auto point = survey.PressPoint(target)) return Aim{target.control, *point, target.alpha};
  }
  return std::nullopt;
}

// A player lets a button finish sliding or fading in; one that never keeps still is pressed all the same.
std::optional<Aim> SteadyAimAt(Session& session, const std::string& name) {
  std::optional<Aim> aim = AimAt(name);
  // Each round plays one frame and compares the aim before it with the aim after it. A control
  // that vanishes empties the aim, which ends the loop and gives the caller nothing to press.
  for (int frame = 0; aim && frame < kMaxSettleFrames; ++frame) {
    session.Step();
    const Aim before = *std::exchange(aim, AimAt(name));
    if (aim && aim->alpha == before.alpha && glm::distance(aim->point, before.point) < kSettledPixelsPerFrame) break;
  }
  return aim;
}

// Returns false when a click was spoilt, as by a popup that came up under the finger.
bool Click(Session& session, const Aim& aim) {
  FingerDown(aim.point);
  session.Step();
  const Ref<Button> button = aim.control.As<Button>();
  const bool waitsForClick = button && !button->onClick.IsEmpty();
  const bool wasPressed = waitsForClick && button->IsPressed();
  // The first frame has been played above, so with kTapFrames at 3 the finger is down for three
  // frames and lifts in a fourth.
  for (int frame = 1; frame < kTapFrames; ++frame) session.Step();

  // Judged before the finger lifts, because the click itself may close the page or disable the
  // button, and a good click would then look spoilt.
  const bool holds = wasPressed && button && button->IsInteractable() &&
                     PressHandlerOf(RaycastUi(aim.point)) == Ref<PointerHandler>(button);
  FingerUp(aim.point);
  session.Step();
  // A control without click listeners offers nothing to check, so its tap counts as done.
  return holds || !waitsForClick;
}

// Drags `list` once so as to bring `point` to its middle, if it lies outside and the list is within reach.
bool Swipe(Session& session, Ref<ScrollRect> list, Vec2 point) {
  const Rect view = ScreenRect(list->Owner()).Intersection({Vec2(0), Screen::Size()});
  if (view.IsEmpty() || view.Contains(point)) return false;
  // An axis that the list does not scroll gets no reach. In a vertical view of 400x600 the reach
  // is (0, 420): a point 1000 pixels below the middle gives a travel of 420 upwards, from 210
  // below the middle to 210 above it.
  const Vec2 reach = view.Size() * kSwipeViewShare * Vec2(list->horizontal, list->vertical);
  const Vec2 travel = glm::clamp(view.Center() - point, -reach, reach);
  const Vec2 from = view.Center() - travel / 2.f;
  // The drag has to land on this very list. If another handler at the starting point would take
  // it, or the travel is under a quarter of the reach, nothing is played.
  const auto taker = FindHandler(RaycastUi(from), [&](PointerHandler& handler) { return handler.TakesDrag(travel); });
  if (taker != Ref<PointerHandler>(list) || glm::length(travel) < glm::length(reach) / 4) return false;

  Drag(session, from, from + travel, kSwipeSeconds, kSwipeRestSeconds);
  session.Play(kSwipeRestSeconds);
  return true;
}

bool ScrollTowards(Session& session, const std::string& name) {
  const Survey survey;
  for (const Survey::Target& target : survey.Targets()) {
    if (!HasName(*target.control, name) || target.alpha < Survey::kMinAlpha || !target.control->IsInteractable())
      continue;
    const Vec2 point = ScreenRect(target.control->Owner()).Center();
    // Inner lists are tried before outer ones. Swipe plays frames only when it returns true, so
    // the survey stays valid until this returns.
    for (Ref<Object> above = target.control->Owner().Parent(); above; above = above->Parent()) {
      const Ref<ScrollRect> list = above->Get<ScrollRect>();
      if (list && Swipe(session, list, point)) return true;
    }
  }
  return false;
}

}  // namespace

void FingerDown(Vec2 point, int finger) { Input::Get().Push({Kind::PointerDown, finger, point}); }
void FingerMove(Vec2 point, int finger) { Input::Get().Push({Kind::PointerMove, finger, point}); }
void FingerUp(Vec2 point, int finger) { Input::Get().Push({Kind::PointerUp, finger, point}); }
void TypeText(std::string text) { Input::Get().Push({.kind = Kind::Text, .text = std::move(text)}); }

void PressKey(KeyCode key) {
  Input::Get().Push({.kind = Kind::KeyDown, .key = key});
  Input::Get().Push({.kind = Kind::KeyUp, .key = key});
}

void Drag(Session& session, Vec2 from, Vec2 to, double seconds, double restSeconds) {
  FingerDown(from);
  session.Step();
  // The frame of the press counts towards the duration: 12 frames give 11 moves. There is at least
  // one move, and the last one lands exactly on the goal.
  const int frames = std::max(1, FramesIn(seconds) - 1);
  for (int frame = 1; frame <= frames; ++frame) {
    FingerMove(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    session.Step();
  }
  session.Play(restSeconds);
  FingerUp(to);
  session.Step();
}

void Press(Session& session, Vec2 point, double seconds) { Drag(session, point, point, seconds); }

bool Tap(Session& session, const std::string& name, double withinSeconds) {
  int swipes = 0;
  // Only the waiting frames at the end of the loop are counted. Settling, clicking and swiping
  // come on top, which is why swipes have their own limit. A time of 0 still allows one full
  // attempt.
  for (int framesLeft = FramesIn(withinSeconds);;) {
    if (const auto aim = SteadyAimAt(session, name)) {
      if (Click(session, *aim)) return true;
    } else if (swipes < kMaxSwipes && ScrollTowards(session, name)) {
      ++swipes;
      continue;
    }
    if (framesLeft-- <= 0) return false;
    session.Step();
  }
}

}  // namespace dusk::playtest
