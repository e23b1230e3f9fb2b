/*
 * Moves a panel between its home and a place away from it, with one number, away_, that goes from
 * 0 to 1. Begin sets up a move, Update turns elapsed time into that number, and Apply turns the
 * number into position, scale and alpha. Apply also records the home whenever the panel leaves it,
 * so a panel must be at 0 for its layout to be measured afresh.
 */
#include "engine/ui/panel_mover.h"

#include "engine/anim/ease.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handler.h"

namespace dusk {
namespace {

// Room for glows and badges that stick out of the panel's rectangle.
constexpr float kClearanceScreenHeights = 0.08f;

std::vector<Ref<PanelMover>> Reached(PanelMover& mover, PanelMover::Reach reach) {
  if (reach == PanelMover::Reach::Self) return {&mover};
  return mover.Owner().GetAllInChildren<PanelMover>(true);
}

}  // namespace

void PanelMover::MoveIn(Reach reach) {
  const auto movers = Reached(*this, reach);
  // Each measures its way from home, so all go home first, and the innermost leave first.
  for (const Ref<PanelMover> mover : movers) mover->Apply(0);
  // Walking the list backwards relies on it naming parents before their children. A child then
  // measures its way while its parents are still at home.
  for (auto mover = movers.rbegin(); mover != movers.rend(); ++mover) (*mover)->Begin(true);
}

void PanelMover::MoveOut(Reach reach) {
  for (const Ref<PanelMover> mover : Reached(*this, reach)) mover->Begin(false);
}

void PanelMover::Hide() {
  moving_ = false;
  Apply(1);
}

void PanelMover::Begin(bool entering) {
  // An entrance starts fully away even if the panel was visible; an exit starts from wherever the
  // panel is now.
  if (entering) Apply(1);
  moving_ = true;
  entering_ = entering;
  awayAtStart_ = away_;
  // Time below zero is the delay: with 0.3 seconds, t stays clamped at 0 and the panel stays away
  // until the count passes zero.
  elapsedSeconds_ = entering ? -delaySeconds : 0;
}

void PanelMover::Update() {
  if (!moving_) return;
  elapsedSeconds_ += Time::UnscaledDelta();
  const float seconds = entering_ ? inSeconds : outSeconds;
  // Decided before the division below, so a duration of 0 finishes at once and never divides by
  // it.
  moving_ = elapsedSeconds_ < seconds;
  const float t = moving_ ? Clamp01(elapsedSeconds_ / seconds) : 1;
  const float eased = moving_ ? Eased(entering_ ? Ease::OutCubic : Ease::InQuad, t) : 1;
  Apply(Lerp(awayAtStart_, entering_ ? 0.f : 1.f, eased));
}

// The shift, in the parent's space, that takes the panel from home to just off the screen.
Vec2 PanelMover::WayOut() const {
  const Object& panel = Owner();
  const Ref<Object> parent = panel.Parent();
  if (!parent) return Vec2(0);
  const Vec2 clearance(kClearanceScreenHeights * Screen::Size().y);
  const Vec2 screenMin = ScreenToLocal(*parent, -clearance);
  const Vec2 screenMax = ScreenToLocal(*parent, Screen::Size() + clearance);
  const Vec2 home(panel.LocalPosition());
  const Vec2 min = home + panel.LocalRect().min * Vec2(homeScale_);
  const Vec2 max = home + panel.LocalRect().max * Vec2(homeScale_);
  switch (edge) {
    // The panel's far side has to pass the screen's edge: with the edge at -1000 and the panel's
    // right side at 300, the shift is -1300.
    case Edge::Left: return {screenMin.x - max.x, 0};
    case Edge::Right: return {screenMax.x - min.x, 0};
    case Edge::Top: return {0, screenMax.y - min.y};
    case Edge::Bottom: return {0, screenMin.y - max.y};
    case Edge::None: break;
  }
  return Vec2(0);
}

void PanelMover::Apply(float away) {
  if (away == away_) return;
  Object& panel = Owner();
  // Only a panel leaving home is measured. While it is away, its position and scale are the
  // product of an earlier Apply and must not be taken for home.
  if (away_ == 0) {
    home_ = panel.AnchoredPosition();
    homeScale_ = panel.LocalScale();
    wayOut_ = WayOut();
  }
  away_ = away;

  if (edge != Edge::None) panel.SetAnchoredPosition(home_ + wayOut_ * away);
  if (awayScale != 1) panel.SetLocalScale(homeScale_ * Lerp(1.f, awayScale, away));
  if (fade) {
    const Ref<CanvasGroup> group = panel.Get<CanvasGroup>();
    (group ? group : panel.Add<CanvasGroup>())->alpha = 1 - away;
  }
}

}  // namespace dusk
