/*
 * Scrolls a wide strip with finger and wheel, and moves a list that shows only the cells near its
 * position. Drags set the speed by their number of frames, and Play then gives the view time to
 * glide, spring back or settle before its place is read.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/ui/cell_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scroll_snap.h"
#include "support/ui_fixture.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

class Lists : public UiTest {
 protected:
  // Content of 4000 in a view of 1000 leaves a range of 3000, or four pages, starting at the left
  // end. The view is ready here, as member initializers run before this body.
  Lists() {
    view->content = Box(view->Self(), {0, 0}, {4000, 400});
    view->vertical = false;
    view->SetHorizontalNormalizedPosition(0);
  }
  float Scrolled() const { return view->NormalizedPosition().x * view->Range().x; }

  const Ref<ScrollRect> view = Box(canvas, {0, 0}, {1000, 400})->Add<ScrollRect>();
};

TEST_F(Lists, ADragTakesOverFromAButtonAndGlidesOnButATremorStillClicks) {
  int clicks = 0;
  const Ref<Button> button = CountingButton(Box(view->content, {-1500, 0}, {900, 300}), clicks);
  Drag({0, 0}, {-8, 0}, 4);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Scrolled(), 0);

  // The last argument keeps the finger down, so that the place at release can be read before the
  // glide begins.
  Drag({200, 0}, {-200, 0}, 20, false);
  EXPECT_FALSE(button->IsPressed());
  Finger(Kind::PointerUp, {-200, 0});
  const float atRelease = Scrolled();
  EXPECT_NEAR(atRelease, 380, 40);
  Play(4);
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(Scrolled(), atRelease + 200);
  EXPECT_EQ(view->velocity, Vec2(0));
}

TEST_F(Lists, TheEndsStretchAndSpringBackAndStopTheWheel) {
  Drag({-400, 0}, {400, 0}, 10, false);
  EXPECT_LT(Scrolled(), -100);
  // The finger went 800 past the end, but the content gives way by less than half of that.
  EXPECT_GT(Scrolled(), -400);
  Finger(Kind::PointerUp, {400, 0});
  Play(1.5f);
  EXPECT_NEAR(Scrolled(), 0, 0.01);

  Send({.kind = Kind::Wheel, .wheel = -100});
  EXPECT_FLOAT_EQ(view->NormalizedPosition().x, 1);
}

TEST_F(Lists, PagesTurnOnAFlickOrAFairPullAndComeToRest) {
  const Ref<ScrollSnap> snap = view->Self()->Add<ScrollSnap>();
  std::vector<int> pages;
  snap->onPageChanged = [&](int page) { pages.push_back(page); };
  snap->JumpToPage(2);
  const struct {
    float travel;
    int frames, page;
  } swipes[] = {{-120, 60, 2}, {-120, 4, 3}, {-400, 4, 3}, {400, 120, 2}};
  // From page 2, a slow pull of 120 falls back, while the same distance in 4 frames turns to page
  // 3. The next flick finds no page beyond, and a slow pull of 400 is far enough to turn back.
  for (const auto& [travel, frames, page] : swipes) {
    Drag({0, 0}, {travel, 0}, frames);
    Play(1.5f);
    EXPECT_NEAR(Scrolled(), 1000 * page, 0.01) << travel << " in " << frames;
  }
  // The third call is already at page 0 and reports nothing.
  for (int i = 0; i < 3; ++i) snap->PreviousPage();
  EXPECT_THAT(pages, ElementsAre(2, 3, 2, 1, 0));
}

TEST_F(Lists, CellsShowTheDataAroundThePosition) {
  struct Cell : ListCell<char, int> {
    void UpdateContent(const char& data) override { letter = data; }
    void UpdatePosition(float alongTrack) override { place = alongTrack; }
    char letter = 0;
    float place = -1;
  };
  const auto list = canvas->Add<CellList<char, int>>();
  list->makeCell = [this] { return Box(canvas, {0, 0})->Add<Cell>(); };
  list->cellData = {'a', 'b', 'c', 'd', 'e', 'f'};
  list->cellInterval = 0.4f;
  const auto shownAt = [&](float position) {
    list->UpdatePosition(position);
    std::map<char, float> shown;
    for (const Ref<Cell> cell : canvas->GetAllInChildren<Cell>()) shown[cell->letter] = cell->place;
    return shown;
  };
  const auto at = [](char letter, float place) { return Pair(letter, FloatNear(place, 1e-4f)); };

  // A cell's place is 0.5 + (index - position) * 0.4, shown while it lies between 0 and 1. At 3.5,
  // d has 0.5 - 0.2 = 0.3; with the loop, f counts as index -1 and gets 0.1.
  EXPECT_THAT(shownAt(0), ElementsAre(at('a', 0.5f), at('b', 0.9f)));
  EXPECT_THAT(shownAt(3.5f), ElementsAre(at('d', 0.3f), at('e', 0.7f)));
  list->loop = true;
  EXPECT_THAT(shownAt(0), ElementsAre(at('a', 0.5f), at('b', 0.9f), at('f', 0.1f)));
}

}  // namespace
}  // namespace dusk
