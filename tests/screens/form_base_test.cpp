#include "screens/form_base.h"

#include "engine/ui/scroll_rect.h"
#include "screens/motion/snap_scrolling.h"
#include "screens/notices/ui_notify.h"
#include "screens/popup_base.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

class ScreenBaseTest : public EngineTest {
 protected:
  template <class T>
  Ref<T> Closed() {
    return Object::Create("Screen", nullptr, false)->Add<T>();
  }
};

TEST_F(ScreenBaseTest, AFormTakesTouchesOnlyOnceItHasFadedIn) {
  const auto form = Closed<FormBase>();
  form->Open();
  Play(0.15f);
  EXPECT_TRUE(form->isOpened);
  EXPECT_NEAR(form->cgForm->alpha, 0.5f, 0.06f);
  EXPECT_FALSE(form->cgForm->interactable);
  Play(0.2f);
  EXPECT_TRUE(form->IsFullyShown());
  EXPECT_TRUE(form->cgForm->interactable);

  form->isInMenu = true;
  EXPECT_TRUE(form->ProcessKey(KeyCode::Escape));
  Play(0.13f);
  EXPECT_FALSE(form->Self()->IsActive());
}

TEST_F(ScreenBaseTest, TheLaterOfOpenAndCloseWins) {
  const auto form = Closed<FormBase>();
  form->isInMenu = true;
  form->Open();
  Frames(2);
  form->Close();
  Play(1);
  EXPECT_FALSE(form->Self()->IsActive());

  form->Close();
  form->Open();
  Play(1);
  EXPECT_TRUE(form->Self()->IsActive());
  EXPECT_TRUE(form->IsFullyShown());
}

TEST_F(ScreenBaseTest, APopupReportsYesAndNoButNotOk) {
  const auto popup = Closed<PopupBase>();
  std::vector<bool> answers;
  popup->OnClickYes();
  popup->onAnswer = [&](bool isYes) { answers.push_back(isYes); };
  for (const auto press : {&PopupBase::OnClickYes, &PopupBase::OnClickOk, &PopupBase::OnClickNo}) {
    popup->Open();
    ((*popup).*press)();
    EXPECT_FALSE(popup->isOpened || popup->Self()->IsActive());
  }
  EXPECT_EQ(answers, (std::vector{true, false}));
}

TEST_F(ScreenBaseTest, EachToastGetsItsFullTimeAndAGivenTimeIsKept) {
  const auto toast = Closed<UINotify>();
  toast->Init("first", 2);
  Play(1.5f);
  toast->Init("second");
  Play(1.9f);
  EXPECT_TRUE(toast->Self()->IsActive());
  Play(0.2f);
  EXPECT_FALSE(toast->Self()->IsActive());
}

TEST_F(ScreenBaseTest, ACarouselRestsOnTheNearestPanelAndEnlargesIt) {
  const auto view = Object::Create("View");
  const auto content = Object::Create("Content", view);
  const auto carousel = content->Add<SnapScrolling>();
  carousel->scrollRect = view->Add<ScrollRect>();
  carousel->panCount = 3;
  carousel->panOffset = 50;
  carousel->makePanel = [](Ref<Object> parent) {
    const auto panel = Object::Create("Panel", parent);
    panel->SetSize({200, 200});
    return panel;
  };
  content->SetAnchoredPosition({-170, 0});
  Play(4);
  EXPECT_EQ(carousel->selectedPanID, 1);
  EXPECT_NEAR(content->AnchoredPosition().x, -250, 0.1f);
  EXPECT_NEAR(carousel->instPans[1]->LocalScale().x, 1.3f, 0.01f);
  EXPECT_NEAR(carousel->instPans[2]->LocalScale().x, 0.8f, 0.01f);
}

}  // namespace
}  // namespace dusk
