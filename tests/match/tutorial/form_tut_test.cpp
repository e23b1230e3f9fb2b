#include "match/tutorial/form_tut.h"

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

}  // namespace
}  // namespace dusk
