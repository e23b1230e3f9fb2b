/*
 * Sends pointer events at known places and sees who receives them: a button, the interface in
 * front, or an object in the world behind. The form writes down each call in order, so one string
 * shows both what ran and what did not.
 */
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/raycast.h"
#include "support/ui_fixture.h"

namespace dusk {
namespace {

using Pointer = UiTest;

struct Form : Component {
  enum class Tab { Coins, Gems };

  void Close() { calls += "close "; }
  // The text is never empty after the append, so this returns true; BIND has to accept a method
  // whose result may not be ignored.
  [[nodiscard]] bool Buy(int item) { return !(calls += std::to_string(item) + " ").empty(); }
  void Show(Tab, bool, const std::string&) {}
  void OnPointerPress() override { calls += "world "; }

  std::string calls;
};

TEST_F(Pointer, BindingsNameTheButtonAndADeadTargetSpoilsOnlyItsOwn) {
  const Ref<Form> form = Object::Create("Form")->Add<Form>(), doomed = Object::Create("Form")->Add<Form>();
  EXPECT_EQ(Action(BIND(form, Form, Show, Form::Tab::Gems, true, "x")).name, "Form.Show:1,true,x");

  const Ref<Button> button = Box(canvas, {0, 0})->Add<Button>();
  button->onClick.Add(BIND(doomed, Form, Buy, 3));
  button->onClick.Add(BIND(form, Form, Close));
  // The button takes its name from the first binding, and the error below uses the same name for
  // the call whose target is gone.
  EXPECT_EQ(button->Self()->name, "Form.Buy:3");

  DestroyImmediate(doomed->Self());
  Click({0, 0});
  EXPECT_TRUE(ClaimError("Form.Buy:3"));
  EXPECT_EQ(form->calls, "close ");
}

TEST_F(Pointer, TheRayHonoursOrderMasksAndGroups) {
  const Ref<Object> raised = Box(canvas, {0, 0}), plain = Box(canvas, {0, 0}, {400, 100});
  raised->Add<Image>();
  plain->Add<Image>();
  // With equal order the later sibling lies in front. A canvas of higher order then lifts the
  // other above it, until its group lets rays through.
  EXPECT_EQ(RaycastUi(OnScreen({0, 0})), plain);
  raised->Add<Canvas>(Canvas::kFrontOrder + 1);
  EXPECT_EQ(RaycastUi(OnScreen({0, 0})), raised);
  raised->Add<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(RaycastUi(OnScreen({0, 0})), plain);

  const Ref<Object> window = Box(canvas, {0, 300});
  window->Add<Mask>();
  Box(window, {100, 0})->Add<Image>();
  // The mask covers -100 to 100 and the image 0 to 200. So 50 lies in both, while 150 is on the
  // image but cut off.
  EXPECT_TRUE(IsPointerOverUi(OnScreen({50, 300})));
  EXPECT_FALSE(IsPointerOverUi(OnScreen({150, 300})));
}

TEST_F(Pointer, OnlyAPressThatMissesTheInterfaceReachesTheWorld) {
  const Ref<Object> backdrop = Object::Create("Backdrop");
  // The negative order puts this canvas behind the world, so its image must not keep a press from
  // the enemy.
  backdrop->Add<Canvas>(-10);
  backdrop->Add<Image>();
  const Ref<Object> enemy = Object::Create("Enemy");
  enemy->Add<CircleCollider>()->radius = 3;
  const Ref<Form> form = enemy->Add<Form>();
  Box(canvas, {0, 0})->Add<Image>();

  Click({0, 0});
  EXPECT_EQ(form->calls, "");
  Click({0, 200});
  EXPECT_EQ(form->calls, "world ");
}

TEST_F(Pointer, AClickNeedsAWholePressOnAnInteractableButton) {
  int clicks = 0, held = 0;
  const Ref<Button> button = CountingButton(Box(canvas, {0, 0}), clicks);
  button->onPress.Add([&] { ++held; });
  button->onRelease.Add([&] { --held; });

  Drag({0, 0}, {500, 0}, 3);
  Drag({500, 0}, {0, 0}, 3);
  Finger(Kind::PointerDown, {0, 0});
  EXPECT_EQ(held, 1);
  // Ends the press without a click, yet must still call onRelease, or held would not return to 0.
  Send({Kind::FocusLost});

  const Ref<CanvasGroup> group = canvas->Add<CanvasGroup>();
  group->interactable = false;
  // The button must be interactable when the press begins; allowing it before the release is too
  // late.
  Finger(Kind::PointerDown, {0, 0});
  group->interactable = true;
  Finger(Kind::PointerUp, {0, 0});
  EXPECT_EQ(clicks, 0);

  Drag({-80, 0}, {80, 0}, 3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(held, 0);
}

TEST_F(Pointer, FingersPressIndependentlyEvenWhenAButtonDiesUnderOne) {
  int left = 0, right = 0;
  const Ref<Button> victim = CountingButton(Box(canvas, {-300, 0}), left);
  // Runs while finger 0 still holds the victim, whose later release must find no button to click.
  CountingButton(Box(canvas, {300, 0}), right)->onClick.Add([=] { DestroyImmediate(victim->Self()); });

  Finger(Kind::PointerDown, {-300, 0}, 0);
  Finger(Kind::PointerDown, {300, 0}, 1);
  Finger(Kind::PointerUp, {300, 0}, 1);
  Finger(Kind::PointerUp, {-300, 0}, 0);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, 1);
}

}  // namespace
}  // namespace dusk
