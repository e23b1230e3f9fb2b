/*
 * Pushes pointer-down and pointer-up events two frames apart and checks that the newest box
 * collider has the angle and the length of the line between them.
 */
#include "match/extras/draw_line_render.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

using DrawLineRenderTest = EngineTest;

TEST_F(DrawLineRenderTest, TheColliderLiesAlongTheLineEvenWhenThatIsVerticalOrAPoint) {
  const Ref<Object> camera = Object::Create("Camera");
  camera->Add<Camera>();
  camera->Add<DrawLineRender>();
  const Vec2 from{400, 400};
  // Each pair is a span in pixels and the angle expected of it. A line has no direction, so (-72,
  // -72) gives 45, not -135, and the empty span gives angle 0 and length 0.
  const std::pair<Vec2, float> lines[] = {{{0, 144}, 90}, {{72, -72}, -45}, {{-72, -72}, 45}, {{0, 0}, 0}};
  for (const auto& [span, angle] : lines) {
    Input::Get().Push({.kind = InputEvent::Kind::PointerDown, .position = from});
    Frames(2);
    Input::Get().Push({.kind = InputEvent::Kind::PointerUp, .position = from + span});
    Frames(2);
    const Ref<BoxCollider> box = Object::FindAll<BoxCollider>().back();
    EXPECT_NEAR(DeltaAngle(box->Self()->Angle(), angle), 0, 0.01f);
    EXPECT_NEAR(box->size.x, glm::length(span) / 72, 0.001f);
  }
}

}  // namespace
}  // namespace dusk
