/*
 * Checks the kit's widgets by what they come to on a root group of 1000 by 600: their rectangles,
 * scales, colours and whether they take touches. Where a widget changes over time, the test steps
 * the engine before it looks.
 */
#include "widgets/kit.h"

#include "support/engine_fixture.h"

namespace dusk::kit {
namespace {

class KitTest : public EngineTest {
 protected:
  Widget<Object> root = Group(nullptr, 1000, 600);
};

TEST_F(KitTest, PinnedWidgetsKeepTheirDistanceFromTheEdgesOfAGrowingParent) {
  const auto corner = Card(root, 100, 50).TopRight(60, 40);
  const auto strip = Card(root, 0, 50).Bottom(0, 30).FullWidth(20);
  const auto label = Label(root, "Ki").Width(200).Left(10).AlignLeft();
  root.Size(1400, 800);

  // Here the distance runs to the card's middle: the right edge moves to 700, less 60, plus half
  // the width of 100, gives 690. Upwards it is 400 - 40 + 25 = 385.
  EXPECT_EQ(corner.Self()->WorldRect().max, Vec2(690, 385));
  EXPECT_EQ(strip.Self()->WorldRect().min, Vec2(-680, -395));
  EXPECT_EQ(strip.Self()->Size(), Vec2(1360, 50));
  // The label's distance runs to its left edge instead: -700 + 10.
  EXPECT_EQ(label.Self()->WorldRect().min.x, -690);
}

TEST_F(KitTest, EveryIconHasItsPicture) {
  for (int icon = 0; icon < kIconCount; ++icon) EXPECT_TRUE(SpriteOf(static_cast<Icon>(icon))) << icon;
}

TEST_F(KitTest, AButtonKeepsIconAndCaptionInsideItAsTheCaptionChanges) {
  const auto button = PriceButton(root, Icon::Coin);
  for (const char* price : {"5", "2.147.483.647", "Assista a um vídeo grátis"}) {
    button.Caption()->text = price;
    Frames(1);
    const Rect icon = button.Symbol().Self()->WorldRect(), caption = button.Caption().Self()->WorldRect();
    EXPECT_FALSE(button.Caption()->Overflows()) << price;
    EXPECT_LT(icon.max.x, caption.min.x) << price;
    // Equal distances from the button's middle mean that icon and caption are centred as a pair.
    EXPECT_NEAR(icon.min.x, -caption.max.x, 0.01f) << price;
    EXPECT_LT(caption.max.x, button.Self()->WorldRect().max.x) << price;
  }
}

TEST_F(KitTest, ALockedButtonIsDimmedUntilItIsUnlocked) {
  const auto button = PrimaryButton(root, "Go").Locked();
  Frames(1);
  EXPECT_TRUE(button.Face()->grey);
  button->interactable = true;
  Frames(1);
  EXPECT_FALSE(button.Face()->grey);
  EXPECT_EQ(button.Self()->Get<CanvasGroup>()->alpha, 1);
}

TEST_F(KitTest, ADialogPopsInEachTimeEvenInAPausedGame) {
  // Game time stands still, so the dialog can only finish popping in by a clock that ignores the
  // scale.
  Time::SetScale(0);
  const auto dialog = Dialog(root, "Title", 600, 400).Hidden();
  const auto group = dialog.Self()->Get<CanvasGroup>();
  // Three frames are too few for the pop to end and 30 are enough. The third round shows that it
  // starts anew after a full one.
  for (const int framesShown : {3, 30, 30}) {
    dialog.Hidden(false);
    EXPECT_LT(dialog.Self()->LocalScale().x, 1);
    EXPECT_FALSE(group->blocksRaycasts);
    Frames(framesShown);
    EXPECT_EQ(group->blocksRaycasts, framesShown == 30);
    dialog.Hidden();
    EXPECT_EQ(dialog.Self()->LocalScale(), Vec3(1));
  }
}

TEST_F(KitTest, IdleMotionRidesOnWhatTheGameSets) {
  const auto icon = Picture(root, Icon::Gem, 64).Bob(8).Pulse(0.1f);
  Frames(20);
  icon.At(0, 200).Scale(-2);
  Play(7.3f);
  // The bob may carry the icon 8 either way from the 200 set while it was moving.
  EXPECT_NEAR(icon.Self()->AnchoredPosition().y, 200, 8);
  // Hiding takes the motion off and leaves exactly what was set, the negative scale included.
  icon.Hidden();
  EXPECT_EQ(icon.Self()->AnchoredPosition().y, 200);
  EXPECT_EQ(icon.Self()->LocalScale(), Vec3(-2));
}

}  // namespace
}  // namespace dusk::kit
