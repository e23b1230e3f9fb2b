/*
 * Exercises handlers that are registered with BIND and later called by their method's name.
 * DialogHandler runs one when a panel's move ends, and ViewScript forwards a command with its
 * parameters.
 */
#include "core/ui/dialog_handler.h"

#include "core/ui/view_script.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

struct Listener : Component {
  void Arrive() { ++calls; }
  // Both at and any_cast throw on a missing or differently typed count, so a wrong parameter
  // cannot pass unnoticed.
  void Add(const ViewParameters& parameters) { calls += std::any_cast<int>(parameters.at("count")); }
  int calls = 0;
};

using NamedHandlerTest = EngineTest;

TEST_F(NamedHandlerTest, APanelRunsItsHandlerWhenItArrives) {
  const auto dialog = Object::Create("Panel")->Add<DialogHandler>();
  const auto listener = dialog->Self()->Add<Listener>();
  dialog->AddAction(BIND(listener, Listener, Arrive));
  // A name can be registered once; a second handler under it is refused, not replaced.
  EXPECT_THROW(dialog->AddAction(BIND(listener, Listener, Arrive)), std::invalid_argument);

  dialog->RunAniY(300, 0.5f, "Arrive");
  Play(1);
  EXPECT_EQ(dialog->Self()->AnchoredPosition().y, 300);

  dialog->RemoveAction(BIND(listener, Listener, Arrive));
  // After the removal the name finds nothing, so the count stays at the one call from the panel's
  // arrival.
  dialog->Run("Arrive");
  EXPECT_EQ(listener->calls, 1);
}

TEST_F(NamedHandlerTest, AViewPassesCommandsOnAndReportsUnknownOnes) {
  const auto view = Object::Create("View")->Add<ViewScript>();
  const auto listener = view->Self()->Add<Listener>();
  view->RegisterUpdater(BIND(listener, Listener, Add));
  view->OnUpdateUI("Add", {{"count", 3}});
  view->OnUpdateUI("Other", {});
  EXPECT_EQ(listener->calls, 3);
  EXPECT_TRUE(ClaimError("Not Register delegate Other"));
}

}  // namespace
}  // namespace dusk
