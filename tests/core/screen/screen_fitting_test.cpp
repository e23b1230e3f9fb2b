/*
 * Starts an engine for one screen size after another, builds a canvas with the fitting components
 * in it, and checks the screen class, the canvas size and the shift of a widget.
 */
#include "core/screen/screen_fitting.h"

#include "engine/ui/canvas.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

TEST(ScreenFittingTest, EachShapeGetsItsClassCanvasAndShift) {
  const struct {
    int width, height, screenClass;
    // The class does not simply grow with the width: 2280x1080 is 5, yet the slightly wider
    // 2300x1080 is 4 again.
    bool isShifted;
  } cases[]{{2048, 1536, 1, false}, {1620, 1080, 2, false}, {1920, 1200, 3, false}, {1920, 1080, 4, false},
            {2220, 1080, 4, false}, {2280, 1080, 5, false}, {2300, 1080, 4, false}, {2400, 1080, 4, true}};
  for (const auto& [width, height, screenClass, isShifted] : cases) {
    const Engine engine({.width = width, .height = height});
    Ref<Object> canvas, widget;
    World::Get().ReplaceScene([&] {
      canvas = Object::Create("Canvas");
      widget = Object::Create("Widget", canvas);
      canvas->Add<Canvas>();
      canvas->Add<FixResolutionCanvas>();
      canvas->Add<SetAspectRatio>();
      // The first entry names no object and must be passed over without harm to the second.
      canvas->Add<SetIPX>()->lstObjectIPX = {{}, {widget, true, {60, 0, 0}}};
    });

    EXPECT_EQ(SetAspectRatio::current->indexScreen, screenClass) << width;
    EXPECT_EQ(widget->AnchoredPosition().x, isShifted ? 60 : 0) << width;
    EXPECT_TRUE(canvas->Size().x > 1919 && canvas->Size().y > 1079) << width;
  }
}

}  // namespace
}  // namespace dusk
