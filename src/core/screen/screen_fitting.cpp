/*
 * Fits the layout by turning the aspect into a short text and looking it up in one table.
 * `SetAspectRatio` takes a layout class from the matching row, and `FixResolutionCanvas` takes a
 * match factor. Shapes outside the table are compared as numbers where a long screen matters.
 * `SetIPX` shifts its listed objects on such a screen, and `ScaleBackground` works from the
 * camera's view alone.
 */
#include "core/screen/screen_fitting.h"

#include <array>

#include "core/scene/singleton.h"
#include "core/util/parse.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"

namespace dusk {
namespace {

struct Shape {
  std::string_view aspect;
  int screenClass;
  // Points to a member, not a value, so each canvas supplies its own factor for the shape.
  float FixResolutionCanvas::*match;
  std::string_view name = {};
};

constexpr std::array kShapes{
    Shape{"1.33", 1, &FixResolutionCanvas::WitdhOrHeightFactor43, "4:3"},
    Shape{"1.50", 2, &FixResolutionCanvas::WitdhOrHeightFactor32, "3:2"},
    Shape{"1.60", 3, &FixResolutionCanvas::WitdhOrHeightFactor1610, "16:10"},
    Shape{"1.78", 4, &FixResolutionCanvas::WitdhOrHeightFactor169, "16:9"},
    Shape{"2.00", 5, &FixResolutionCanvas::WitdhOrHeightFactor189},
    Shape{"2.05", 5, &FixResolutionCanvas::WitdhOrHeightFactor199},
    Shape{"2.11", 5, &FixResolutionCanvas::WitdhOrHeightFactor199},
};
constexpr int kUsualScreenClass = 4;
constexpr float kLongAspect = 2.12f;
constexpr float kVeryLongAspect = 2.15f;

// Rounding lets near shapes share a row: 1920 by 1080 is 1.777..., which becomes "1.78". The
// table's texts must keep this exact form to be found.
std::string AspectText(Ref<Camera> camera) {
  return fmt::format("{:.2f}", camera ? camera->Aspect() : Screen::Aspect()).substr(0, 4);
}

const Shape* FindShape(std::string_view aspect) {
  const auto found = std::ranges::find(kShapes, aspect, &Shape::aspect);
  return found != kShapes.end() ? &*found : nullptr;
}

}  // namespace

void SetAspectRatio::Awake() { ClaimInstance(current, this); }

int SetAspectRatio::setWindowAspectRatio() {
  screenRatio = AspectText(cam);
  Log::Debug("{}", screenRatio);
  const Shape* shape = FindShape(screenRatio);
  if (shape && !shape->name.empty()) Log::Debug("{}", shape->name);
  // A 2340 by 1080 screen gives "2.17", which has no row, so it gets class 4.
  indexScreen = shape ? shape->screenClass : kUsualScreenClass;
  return indexScreen;
}

void FixResolutionCanvas::setWindowAspectRatio() {
  screenRatio = AspectText(MainCam);
  const Ref<Canvas> canvas = Self()->Get<Canvas>();
  // The table comes first, and the threshold serves only unlisted shapes: "2.17" passes 2.12 and
  // takes the 19:9 factor, while "1.70" leaves the canvas as it was.
  if (const Shape* shape = FindShape(screenRatio)) {
    canvas->SetMatchWidthOrHeight(this->*shape->match);
  } else if (Utils::GetFloat(screenRatio) > kLongAspect) {
    canvas->SetMatchWidthOrHeight(WitdhOrHeightFactor199);
  }
}

// Adds the offset to the present position, so a second call would move the object again. An entry
// without an object is skipped.
void ObjectIPX::ResetPosition() const {
  if (!objIPX) return;
  if (isRectransform) {
    objIPX->SetAnchoredPosition(objIPX->AnchoredPosition() + Vec2(offset));
  } else {
    objIPX->SetPosition(objIPX->Position() + offset);
  }
}

void SetIPX::Start() {
  screenRatio = AspectText(mainCamera);
  if (Utils::GetFloat(screenRatio) >= kVeryLongAspect) SetScreenIPX();
}

void SetIPX::SetScreenIPX() {
  for (const ObjectIPX& entry : lstObjectIPX) entry.ResetPosition();
}

void ScaleBackground::Start() {
  // Divides each axis separately: a 20 by 10 view over a 5 by 5 sprite gives a scale of 4 by 2.
  // The depth scale is kept.
  const Vec2 scale = Camera::Main()->ViewSize() / Self()->Get<SpriteRenderer>()->WorldSize();
  Self()->SetLocalScale(Vec3(scale, Self()->LocalScale().z));
}

}  // namespace dusk
