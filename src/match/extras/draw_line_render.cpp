/*
 * Follows the pointer from press to release with one line, then gives that line a thin box
 * collider as its child. Update refreshes mousePos first, because both the start and the end of a
 * line are taken from it.
 */
#include "match/extras/draw_line_render.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/object.h"

namespace dusk {
namespace {

constexpr float kWidthUnits = 0.1f;

}  // namespace

void DrawLineRender::Update() {
  const Input& input = Input::Get();
  mousePos = Vec3(Vec2(Camera::Main()->ScreenToWorldPoint(input.PointerPosition())), 0);
  if (input.PointerDown()) BeginLine();
  if (!line) return;
  line->SetPosition(1, mousePos);
  if (input.PointerUp()) FinishLine();
}

void DrawLineRender::BeginLine() {
  if (!line) {
    line = Object::Create("Line")->Add<LineRenderer>();
    line->startWidth = line->endWidth = kWidthUnits;
    line->startColor = line->endColor = kBlack;
    line->useWorldSpace = true;
  }
  startPos = mousePos;
  line->SetPosition(0, startPos);
}

void DrawLineRender::FinishLine() {
  endPos = mousePos;
  const Vec2 span = endPos - startPos;
  const float slope = std::atan2(std::abs(span.y), std::abs(span.x)) * kRadToDeg;
  const Ref<Object> solid = Object::Create("Collider", line->Self());
  solid->SetPosition((startPos + endPos) / 2.f);
  // The slope lies between 0 and 90 degrees, so the sign comes from the product. A drag by (3, -3)
  // gives -45, and so does its reverse (-3, 3), as a box looks the same after half a turn.
  solid->SetAngle(span.x * span.y < 0 ? -slope : slope);
  solid->Add<BoxCollider>()->size = {glm::length(span), kWidthUnits};
  // Letting go of the reference leaves the finished line in the scene and makes the next press
  // create a new one.
  line = nullptr;
}

}  // namespace dusk
