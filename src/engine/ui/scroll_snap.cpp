/*
 * Turns a free scroll view into a pager by keeping a target page and moving the view towards it
 * whenever it is not dragged. Awake takes over the view's settings and listens to its drag end and
 * wheel; both only choose a page through GoToPage, and Update does the moving.
 */
#include "engine/ui/scroll_snap.h"

#include "engine/time/time.h"
#include "engine/ui/scroll_rect.h"

namespace dusk {
namespace {

constexpr float kApproachPerFrame = 0.16f;  // of the way that is left
constexpr float kRestPixels = 0.5f;
constexpr float kFlickPixelsPerSecond = 500;
constexpr float kTurningPullPages = 0.2f;
constexpr double kWheelPauseSeconds = 0.3;

}  // namespace

Ref<ScrollRect> ScrollSnap::View() const { return Owner().Get<ScrollRect>(); }

int ScrollSnap::PageCount() const {
  if (pageCount > 0) return pageCount;
  const float width = Owner().Size().x;
  // Content 1200 wide in a view of 400 can travel 800, which makes 1 + 2 = 3 pages.
  return width > 0 ? 1 + RoundToInt(View()->Range().x / width) : 1;
}

float ScrollSnap::PositionOf(int page) const {
  // Page 1 of 3 lies at 0.5. The floor of 1 keeps a single page from dividing by zero.
  return static_cast<float>(page) / static_cast<float>(std::max(1, PageCount() - 1));
}

void ScrollSnap::GoToPage(int page) {
  page = std::clamp(page, 0, PageCount() - 1);
  // The page is stored before the callback runs, so CurrentPage already gives the new one there.
  // Choosing the same page is silent.
  if (std::exchange(page_, page) != page && onPageChanged) onPageChanged(page);
}

void ScrollSnap::JumpToPage(int page) {
  GoToPage(page);
  View()->SetHorizontalNormalizedPosition(PositionOf(page_));
  jumpPending_ = true;  // again in the next frame, when the content has been laid out
}

void ScrollSnap::Awake() {
  const Ref<ScrollRect> view = View();
  const Ref<ScrollSnap> self = this;
  view->vertical = false;
  // The view's own glide would compete with the approach in Update. Its velocity is still measured
  // during a drag, and LetGo reads it.
  view->inertia = false;
  view->wheelStepPixels = 0;
  view->onEndDrag.Add([self] { self->LetGo(); });
  view->onWheel.Add([self](float notches) { self->Turn(notches); });
  jumpPending_ = true;
}

void ScrollSnap::Update() {
  const Ref<ScrollRect> view = View();
  if (view->IsDragging()) return;
  const float target = PositionOf(page_);
  const float now = view->NormalizedPosition().x;
  const bool jumps = std::exchange(jumpPending_, false);
  if (now == target && !jumps) return;
  const bool arrives = jumps || std::abs(target - now) * view->Range().x < kRestPixels;
  view->SetHorizontalNormalizedPosition(arrives ? target : Lerp(now, target, kApproachPerFrame));
}

// A flick or a fair pull turns the page; anything less falls back.
void ScrollSnap::LetGo() {
  const Ref<ScrollRect> view = View();
  const float shown = view->NormalizedPosition().x * static_cast<float>(PageCount() - 1);
  const float pull = shown - static_cast<float>(page_);
  if (std::abs(view->velocity.x) > kFlickPixelsPerSecond) {
    // Negative speed moves the content left, towards later pages: a flick released at 1.1 goes to
    // page 2.
    GoToPage(ToInt(view->velocity.x < 0 ? std::ceil(shown) : std::floor(shown)));
  } else {
    // From page 1, letting go at 1.3 gives ceil(1.1) = 2, while 1.15 gives ceil(0.95) and stays at
    // 1. Pulls backwards mirror this with floor.
    GoToPage(ToInt(pull > 0 ? std::ceil(shown - kTurningPullPages) : std::floor(shown + kTurningPullPages)));
  }
}

void ScrollSnap::Turn(float notches) {
  // Notches within the pause are dropped, not queued, so one spin of the wheel does not race
  // through the pages.
  if (Time::UnscaledNow() < nextTurnSeconds_) return;
  nextTurnSeconds_ = Time::UnscaledNow() + kWheelPauseSeconds;
  GoToPage(page_ + (notches < 0 ? 1 : -1));
}

}  // namespace dusk
