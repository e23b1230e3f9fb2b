#include "match/tutorial/form_tut.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycast.h"
#include "scenes/shared/common_screens.h"
#include "scenes/shared/persistent_objects.h"
#include "scenes/shared/scene_layers.h"
#include "support/engine_fixture.h"
#include "widgets/kit.h"

namespace dusk {
namespace {

// The overlay over two buttons, of which a lesson wants the first.
class FormTutTest : public EngineTest {
 protected:
  FormTutTest() {
    AddLocalizeManager();
    const auto nothing = [] {};
    wanted = kit::PrimaryButton(layers.screens, "A").At(-400, 0).OnClick(Binding{"PopupLevel.OnclickPlay", nothing});
    other = kit::PrimaryButton(layers.screens, "B").At(400, 0);
    overlay = BuildTutorialOverlay(layers.tutorial);
    overlay->BtnPlayOnPopLevel();
    Play(1);
  }

  static bool IsReachable(Ref<Button> button) {
    const Vec2 centre = Canvas::WorldToScreen(Vec2(button->Self()->Position()));
    return PressHandlerOf(RaycastUi(centre)) == Ref<PointerHandler>(button);
  }

  SceneLayers layers = AddSceneLayers();
  Ref<Button> wanted, other;
  Ref<FormTut> overlay;
};

TEST_F(FormTutTest, LetsOnlyItsButtonThroughAndEndsWithThePressWhateverComesOfIt) {
  EXPECT_TRUE(IsReachable(wanted));
  EXPECT_FALSE(IsReachable(other));
  wanted->onClick.Invoke();
  EXPECT_FALSE(overlay->isOpened);
  EXPECT_TRUE(IsReachable(other));
}

TEST_F(FormTutTest, APressThatMovesTheLessonOnLeavesTheNextStepUp) {
  wanted->onClick.Clear();
  wanted->onClick.Add([this] { overlay->OnBtnLevelOnMap(); });
  overlay->BtnPlayOnPopLevel();
  Play(1);
  wanted->onClick.Invoke();
  EXPECT_EQ(overlay->Shown(), FormTut::Highlight::btnLevel2);
}

TEST_F(FormTutTest, StandsAsideWhileItsButtonIsLockedOrCoveredAndGivesUpWhenItIsGone) {
  wanted->interactable = false;
  Frames(1);
  EXPECT_TRUE(IsReachable(other));
  wanted->interactable = true;

  const auto popup = kit::Modal(layers.popups, "Popup");
  const auto ok = kit::PrimaryButton(popup, "OK");
  Play(2 * Spotlight::kPatienceSeconds);
  EXPECT_TRUE(IsReachable(ok));
  popup.Hidden();
  Frames(1);
  EXPECT_FALSE(IsReachable(other));

  Destroy(wanted->Self());
  Frames(2);
  EXPECT_TRUE(IsReachable(other));
  Play(Spotlight::kPatienceSeconds);
  EXPECT_FALSE(overlay->isOpened);
}

// A cue on a button anywhere in windows of three shapes, on each side: the hand and its bubble never cover each other,
// and they and the opening's glow stay inside the window.
class SpotlightPlacementTest : public EngineTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  SpotlightPlacementTest() : EngineTest({.width = GetParam().x, .height = GetParam().y}) { AddLocalizeManager(); }

  SceneLayers layers = AddSceneLayers();
};

TEST_P(SpotlightPlacementTest, KeepsTheHandAndItsBubbleApartAndInTheWindow) {
  using enum Spotlight::Side;
  const auto overlay = BuildTutorialOverlay(layers.tutorial);
  const Ref<Spotlight> spotlight = overlay->spotlight;
  const Rect window{Vec2(0), Screen::Size()};
  const auto screen = [](const Object& object) {
    const Rect world = object.WorldRect();
    return Rect{Canvas::WorldToScreen(world.min), Canvas::WorldToScreen(world.max)};
  };
  // From the middle, in shares of the way to 30 pixels short of the window's edge: the briefing's Play at the bottom,
  // the hero shop's at the bottom right, then the other corners, edges and the middle.
  constexpr Vec2 kPlaces[] = {{0, -0.8f}, {1, -0.75f}, {-1, 1}, {1, 1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, 0}};
  for (const Spotlight::Side side : {Inward, Left, Right}) {
    for (const Vec2 place : kPlaces) {
      const auto button = kit::PrimaryButton(layers.screens, "Go").OnClick(Binding{"Test.Go", [] {}});
      const Vec2 reach = (spotlight->Self()->Size() - button.Self()->Size()) / 2.f - 30.f;
      button.At(place.x * reach.x, place.y * reach.y);
      overlay->cues[FormTut::Highlight::imgbtnPlayGame] = {{"Test.Go"}, {Phrase("lesson.play")}, 0, true, side};
      overlay->BtnPlayOnPopLevel();
      Play(1);
      SCOPED_TRACE(testing::Message() << "side " << static_cast<int>(side) << " at " << place.x << ", " << place.y);
      const Rect hand = screen(*spotlight->hand->Child(0)), bubble = screen(*spotlight->bubble);
      EXPECT_FALSE(hand.Overlaps(bubble));
      EXPECT_TRUE(window.Encloses(hand));
      EXPECT_TRUE(window.Encloses(bubble));
      EXPECT_TRUE(window.Encloses(screen(*spotlight->frame->Child(0))));
      Destroy(button.Self());
      Frames(1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, SpotlightPlacementTest,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2560, 1080)));

}  // namespace
}  // namespace dusk
