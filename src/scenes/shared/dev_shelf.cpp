/*
 * Puts developer buttons on one shelf in the scene's overlay, built at the first entry and found
 * by name for later ones.
 */
#include "scenes/shared/dev_shelf.h"

#include "engine/engine.h"
#include "scenes/shared/redraw.h"
#include "screens/developer/developer_mode.h"
#include "screens/developer/form_cheat.h"
#include "screens/ui_manager.h"
#include "widgets/kit.h"

namespace dusk {
using namespace kit;
namespace {

constexpr char kShelfName[] = "DevShelf";

// Null in a scene without a menu controller, where developer mode alone decides.
Ref<FormCheat> CheatForm() { return UIManager::instance ? UIManager::instance->formCheat : nullptr; }

Ref<Object> BuildShelf(Ref<Object> parent) {
  const auto holder = Page(parent, "DevTools");
  holder.Self()->tag = "DevTool";
  const auto shelf = Row(holder, 8).Bottom(0, 36).Named(kShelfName).Hidden();
  const auto show = [shelf] {
    shelf.Hidden(!IsOpen(CheatForm()) && !(KS_DevControl::Current && KS_DevControl::Current->devMode));
  };
  // The check sits on the holder, which stays active; a hidden shelf could not bring itself back.
  holder.Add<Redraw>(show, Redraw::When::EveryFrame);
  return shelf;
}

}  // namespace

void AddDevEntry(const SceneLayers& scene, const std::string& caption, Action action) {
  if (!Engine::Configuration().developerTools) return;
  Ref<Object> shelf = scene.overlay->FindChild(kShelfName);
  if (!shelf) shelf = BuildShelf(scene.overlay);
  // The cheat form is closed first, so it does not cover what the action opens.
  TextButton(shelf, Tone::Grey, caption)
      .Size(270, 62)
      .OnClick([] { CloseIfOpen(CheatForm()); })
      .OnClick(std::move(action));
}

}  // namespace dusk
