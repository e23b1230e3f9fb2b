/*
 * Scrolls a list of 21 items under each movement type and checks where it comes to rest and which
 * selection it reports.
 */
#include "shop/heroes/carousel/scroll_position_controller.h"

#include "support/engine_fixture.h"

namespace dusk {
namespace {

using ScrollPositionControllerTest = EngineTest;
using Movement = ScrollPositionController::MovementType;

TEST_F(ScrollPositionControllerTest, GlidesTheShortWayOnlyOnALoopAndSelectsOnce) {
  struct Case {
    Movement movement;
    int from, to;
    float endPosition;
  };
  // On the loop, going from 0 to 20 is one step back and ends at -1; the elastic list travels all
  // the way to 20.
  for (const Case& test : {Case{Movement::Unrestricted, 20, 0, 0}, Case{Movement::Unrestricted, 0, 20, -1},
                           Case{Movement::Elastic, 0, 20, 20}, Case{Movement::Clamped, 20, 3, 3}}) {
    const auto list = Object::Create("List")->Add<ScrollPositionController>();
    list->movementType = test.movement;
    list->SetDataCount(21);
    list->ScrollTo(test.from, 0);
    Frames(2);

    std::vector<int> selected;
    list->OnItemSelected = [&](int index) { selected.push_back(index); };
    // Replaced before any frame runs, so 7 must never be reported as selected.
    list->ScrollTo(7, 0.1f);
    list->ScrollTo(test.to, 0.1f);
    Frames(10);
    EXPECT_FLOAT_EQ(list->Position(), test.endPosition);
    EXPECT_EQ(selected, std::vector{test.to});
    DestroyImmediate(list->Self());
  }
}

}  // namespace
}  // namespace dusk
