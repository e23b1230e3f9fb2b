// What lies over the menu for a moment: the top bar's shield, the loading overlay, the purchase's wait and the toast.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/tween_animation.h"
#include "scenes/menu/shell/shell.h"
#include "scenes/shared/common_screens.h"
#include "screens/form_loading.h"
#include "screens/notices/ui_notify.h"
#include "screens/popup_infor.h"
#include "screens/ui_manager.h"
#include "widgets/kit.h"

namespace dusk {
using namespace kit;
namespace {

// Builds the layers that cover the menu for a moment and stores them in the UI manager's fields.
// Fades and slides are described here as functions of time, to be played by the animator or the
// tweens. The layers' order matters: once the features have added their own objects, the message
// popup and the loading covers have to be raised again.
constexpr float kOverlayInSeconds = 0.2f;
constexpr float kOverlayOutSeconds = 0.35f;

Ref<Object> BuildLoadingOverlay(Ref<Object> parent) {
  const auto overlay = Page(parent, "LoadingOverlay").Hidden();
  overlay->alpha = 0;
  Dimmer(overlay, 1);
  AddWaitingSign(overlay);

  // Each fade goes on from where the other one has got to.
  const auto animator = overlay.Add<Animator>();
  // For t above 0, the maximum keeps alpha from falling: if a fade out stopped at 0.6, alpha holds
  // 0.6 until t passes it.
  animator->AddState(UIManager::kFadeIn, {.seconds = kOverlayInSeconds, .sample = [overlay](float t) {
                                            overlay->alpha = t > 0 ? std::max(overlay->alpha, t) : 0;
                                          }});
  // The minimum lets alpha only fall: after a fade in cut short at 0.4, it holds 0.4 until t
  // passes 0.6. The event at the end of the fade hides the object itself.
  animator->AddState(UIManager::kFadeOut,
                     {.seconds = kOverlayOutSeconds,
                      .sample = [overlay](float t) { overlay->alpha = std::min(overlay->alpha, 1 - t); },
                      .events = {{kOverlayOutSeconds, [overlay] { overlay.Hidden(); }}}});
  return overlay;
}

Ref<UINotify> BuildToast(Ref<Object> parent) {
  const auto toast = Page(parent, "UINotify").Hidden();
  // Lets taps through to whatever lies under the toast.
  toast->blocksRaycasts = false;
  const auto notify = toast.Add<UINotify>();
  const auto plate = Panel(toast, 1120, 150);
  Picture(plate, Icon::Lock, 84).Left(84, 4);
  notify->txtNotify = Label(plate, Style::Strong).Fill(150, 18, 50, 24);

  for (const bool isEntrance : {true, false}) {
    const auto tween = toast.Add<TweenAnimation>();
    tween->id = isEntrance ? "In" : "Out";
    tween->seconds = 0.18f;
    tween->apply = [=](float t) {
      toast->alpha = isEntrance ? t : 1 - t;
      // The height follows alpha, so one line serves both tweens: -40 when invisible, -20 halfway,
      // 0 in full view.
      plate.At(0, 40 * toast->alpha - 40);
    };
  }
  return notify;
}

}  // namespace

void AddTopBar(const MenuScene& scene) {
  scene.ui->formTab = BuildTopBar(scene.topBar, scene.ui);
  // The centre lies at 52, half the height of 104, so the shield meets the top edge.
  scene.ui->img_HideTabs = Dimmer(scene.topBar, 0).Top(0, 52).Height(104).FullWidth().Named("TopBarShield").Hidden();
}

void AddCovers(const MenuScene& scene) {
  UIManager& ui = *scene.ui;
  ui.uiNotify = BuildToast(scene.overlay);
  ui.obj_panelIAP = Modal(scene.overlay, "PurchaseWait").Hidden();
  AddWaitingSign(ui.obj_panelIAP);
  ui.img_LoadingUI = BuildLoadingOverlay(scene.overlay);
  ui.formLoading = BuildLoadingScreen(scene.overlay);
  ui.formLoadingGame = BuildReturnCover(scene.overlay);
  ui.formTut = BuildTutorialOverlay(scene.tutorial);
}

// The last one raised ends on top, so where these share a parent the loading screen covers the
// loading overlay. All three must have been built before this runs.
void RaiseMessagesAndCovers(const MenuScene& scene) {
  scene.ui->popupInfor->Self()->SetAsLastSibling();
  scene.ui->img_LoadingUI->SetAsLastSibling();
  scene.ui->formLoading->Self()->SetAsLastSibling();
}

}  // namespace dusk
