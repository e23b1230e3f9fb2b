/*
 * Sizes a root canvas to the screen and scales its object into world units, with the middle of the
 * screen at the world origin. Fit must run again whenever a value behind ScaleFactor changes.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace dusk {
namespace {

float UnitsPerScreenPixel() { return 2 * kViewHalfHeightUnits / Screen::Size().y; }

}  // namespace

Vec2 Canvas::ScreenToWorld(Vec2 point) { return (point - Screen::Size() / 2.f) * UnitsPerScreenPixel(); }

Vec2 Canvas::WorldToScreen(Vec2 point) { return point / UnitsPerScreenPixel() + Screen::Size() / 2.f; }

void Canvas::SetMatchWidthOrHeight(float match) {
  match_ = Clamp01(match);
  Fit();
}

Vec2 Canvas::Size() const { return Owner().Size(); }

bool Canvas::IsNested() const { return Owner().Parent() && Owner().Parent()->GetInParents<Canvas>(); }

float Canvas::ScaleFactor() const {
  if (IsNested()) return Owner().Parent()->GetInParents<Canvas>()->ScaleFactor();
  const Vec2 ratio = Screen::Size() / kReferenceSize;
  // On a 2400 by 1080 screen the ratios are 1.25 and 1. An unset match takes 1, for a canvas of
  // 2400 by 1080; match 0 takes 1.25, for 1920 by 864.
  return match_ < 0 ? std::min(ratio.x, ratio.y) : std::pow(ratio.x, 1 - match_) * std::pow(ratio.y, match_);
}

void Canvas::Fit() {
  if (IsNested()) return;
  Owner().SetSize(Screen::Size() / ScaleFactor());
  Owner().SetLocalScale(ScaleFactor() * UnitsPerScreenPixel());
  Owner().SetPosition(Vec3(0));
}

}  // namespace dusk
