/*
 * Plays clicks, drags and keys on real controls laid out on a canvas, then compares what their
 * events reported. Unless a size is given, a Box is 200 by 100 around its position, which is what
 * the click positions rely on.
 */
#include <gmock/gmock.h>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel_mover.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/ui_fixture.h"

namespace dusk {
namespace {

using Controls = UiTest;
using testing::ElementsAre;

TEST_F(Controls, AGroupKeepsOneToggleOnAndABindingReceivesTheValue) {
  struct Form : Component {
    void Switch(bool on) { heard.push_back(on); }
    std::vector<bool> heard;
  };
  const Ref<Form> form = canvas->Add<Form>();
  const Ref<Toggle> first = Box(canvas, {-300, 0})->Add<Toggle>(), second = Box(canvas, {300, 0})->Add<Toggle>();
  const Ref<ToggleGroup> group = canvas->Add<ToggleGroup>();
  first->SetGroup(group);
  second->SetGroup(group);
  first->onValueChanged.Add(BIND(form, Form, Switch));

  // The first click turns the first toggle on. The second cannot turn it off, since the group
  // keeps one on, and is not reported. The third turns the other on, so the first reports false.
  for (const float x : {-300, -300, 300}) Click({x, 0});
  EXPECT_THAT(form->heard, ElementsAre(true, false));
  EXPECT_TRUE(second->IsOn());
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsEnds) {
  const Ref<Slider> slider = Box(canvas, {0, 0}, {400, 50})->Add<Slider>();
  slider->maxValue = 8;
  slider->wholeNumbers = true;
  std::vector<float> values;
  slider->onValueChanged.Add([&](float value) { values.push_back(value); });

  // The slider spans -200 to 200 and the finger moves 200 a step. At -95 the value is 105 / 400 *
  // 8 = 2.1, so 2; at 105 it is 6.1, so 6; beyond the end it stays at 8 and is reported once.
  Drag({-95, 0}, {705, 0}, 4);
  EXPECT_THAT(values, ElementsAre(2, 6, 8));
}

TEST_F(Controls, AFieldEditsWholeCharactersOnlyWhileItIsChosen) {
  const Ref<InputField> field = Box(canvas, {0, 0})->Add<InputField>();
  field->characterLimit = 3;
  std::vector<std::string> ended;
  field->onEndEdit.Add([&](std::string text) { ended.push_back(text); });
  const auto type = [this](std::string text) { Send({.kind = Kind::Text, .text = text}); };

  type("no");
  Click({0, 0});
  // The limit counts characters, not bytes: three fit, and Backspace then takes off the whole
  // third one.
  type("aé日本");
  Send({.kind = Kind::KeyDown, .key = KeyCode::Backspace});
  Click({500, 0});
  type("no");

  field->SetText("");
  field->content = InputField::Content::Integer;
  Click({0, 0});
  // The x is refused, and so is a minus that is not in front, which leaves -12.
  type("-1x-2");
  Send({.kind = Kind::KeyDown, .key = KeyCode::Return});
  EXPECT_THAT(ended, ElementsAre("aé", "-12"));
}

TEST_F(Controls, ADropdownChoosesFromItsListAndClosesOnAPressElsewhere) {
  const Ref<Dropdown> dropdown = Box(canvas, {0, 0})->Add<Dropdown>();
  dropdown->list = Box(dropdown->Self(), {0, 0});
  for (const float y : {-100, -200}) dropdown->AddOption("", Box(dropdown->list, {0, y})->Add<Button>());
  std::vector<int> chosen;
  dropdown->onValueChanged.Add([&](int index) { chosen.push_back(index); });

  // Opens the list, closes it by a press elsewhere, then presses where an option was: nothing may
  // be chosen.
  for (const float y : {0, 400, -200}) Click({0, y});
  EXPECT_THAT(chosen, ElementsAre());
  for (const float y : {0, -200}) Click({0, y});
  EXPECT_THAT(chosen, ElementsAre(1));
  EXPECT_FALSE(dropdown->list->IsActive());
}

TEST_F(Controls, LayoutsSkipInactiveChildrenAndFitTheRest) {
  const struct {
    Layout::Kind kind;
    Vec2 size, last;
  } cases[] = {
      {Layout::Kind::Row, {620, 500}, {210, 0}},
      {Layout::Kind::Column, {500, 320}, {0, -110}},
      {Layout::Kind::Grid, {500, 210}, {-105, -55}},
  };
  for (const auto& expected : cases) {
    const Ref<Object> parent = Box(canvas, {0, 0}, {500, 500});
    // Three of four boxes count. A row is 3 * 200 + 2 * 10 = 620 wide, a column 3 * 100 + 2 * 10 =
    // 320 high, and a grid of two columns has two rows, 210 high.
    for (int i = 0; i < 4; ++i) Box(parent, {0, 0})->SetActive(i != 1);
    const Ref<Layout> layout = parent->Add<Layout>(expected.kind, 10);
    layout->columns = 2;
    layout->fitContent = true;
    Frames(1);
    EXPECT_EQ(parent->Size(), expected.size);
    EXPECT_EQ(parent->Child(3)->AnchoredPosition(), expected.last);
  }
}

TEST_F(Controls, AnInterruptedPanelStillComesHomeWhileTimeStandsStill) {
  Time::SetScale(0);
  const Ref<Object> panel = Box(canvas, {100, 50}), child = Box(panel, {0, 0});
  const Ref<PanelMover> mover = panel->Add<PanelMover>(PanelMover::Edge::Left);
  const Ref<PanelMover> inner = child->Add<PanelMover>(PanelMover::Edge::None, 0.2f);
  inner->fade = true;
  inner->awayScale = 0;

  mover->MoveIn(PanelMover::Reach::SelfAndChildren);
  EXPECT_LT(LocalToScreen(*panel, panel->LocalRect().max).x, 0);
  Frames(5);
  EXPECT_EQ(child->Get<CanvasGroup>()->alpha, 0);
  mover->MoveOut();
  Frames(5);
  // Called while the panel is still on its way out. Home must remain the place it had at the
  // start, not the point where it was caught.
  mover->MoveIn(PanelMover::Reach::SelfAndChildren);
  Play(1);
  EXPECT_EQ(panel->AnchoredPosition(), Vec2(100, 50));
  EXPECT_EQ(child->LocalScale(), Vec3(1));

  // Without a reach only the panel itself leaves, so the child stays fully visible.
  mover->MoveOut();
  Play(1);
  EXPECT_FALSE(mover->IsAtHome());
  EXPECT_EQ(child->Get<CanvasGroup>()->alpha, 1);
}

}  // namespace
}  // namespace dusk
