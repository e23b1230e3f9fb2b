/*
 * Builds a row of panels and, on each fixed step, picks the one nearest the centre, scales them
 * all by distance and eases the content to rest. Scrolling tells it when a finger is down, which
 * suspends the snapping.
 */
#include "screens/motion/snap_scrolling.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"
#include "engine/ui/scroll_rect.h"

namespace dusk {
namespace {

constexpr float kSnapBelowPixelsPerSecond = 400;
constexpr float kExtraScale = 0.3f;

float Approach(float from, float to, float speed) {
  const float t = std::clamp(speed * Time::Delta(), 0.f, 1.f);
  // Smoothstep easing: at speed 10 and a step of 0.02 s, t is 0.2 and about 10% of the way is
  // covered. The clamp prevents overshooting after a long frame.
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

}  // namespace

void SnapScrolling::Start() {
  for (int i = 0; i < panCount; ++i) {
    const Ref<Object> panel = makePanel(Self());
    if (i > 0) panel->SetLocalPosition(instPans.back()->LocalPosition() + Vec3(panel->Size().x + panOffset, 0, 0));
    instPans.push_back(panel);
    // Negated because the content moves left to centre a panel on the right: panels at 0, 320 and
    // 640 give 0, -320 and -640.
    pansPos.push_back(i > 0 ? -panel->LocalPosition().x : 0);
  }
}

void SnapScrolling::FixedUpdate() {
  // front() and back() below need at least one panel.
  if (instPans.empty()) return;
  const float x = Self()->AnchoredPosition().x;
  if (!isScrolling && (x >= pansPos.front() || x <= pansPos.back())) scrollRect->inertia = false;

  selectedPanID = 0;
  for (int i = 0; i < std::ssize(instPans); ++i) {
    const float distance = std::abs(x - pansPos[i]);
    if (distance < std::abs(x - pansPos[selectedPanID])) selectedPanID = i;
    // With scaleOffset 1 and a gap of 20, a panel 25 away gets 0.8 and one 320 away the floor of
    // 0.5, so they head for scales 1.1 and 0.8. Distance 0 is taken apart to avoid dividing by it.
    const float nearness = distance > 0 ? std::clamp(scaleOffset * panOffset / distance, 0.5f, 1.f) : 1;
    const float scale = Approach(instPans[i]->LocalScale().x, nearness + kExtraScale, scaleSpeed);
    instPans[i]->SetLocalScale({scale, scale, 1});
  }

  // A fast fling is left to run; snapping takes over once it slows to 400.
  if (isScrolling || std::abs(scrollRect->velocity.x) > kSnapBelowPixelsPerSecond) return;
  scrollRect->inertia = false;
  Self()->SetAnchoredPosition({Approach(x, pansPos[selectedPanID], snapSpeed), 0});
}

void SnapScrolling::Scrolling(bool isPressed) {
  isScrolling = isPressed;
  if (isPressed) scrollRect->inertia = true;
}

}  // namespace dusk
