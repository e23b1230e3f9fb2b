// The screens that the menu and the battle both have. Each is built closed.
#pragma once

#include "engine/scene/object.h"

namespace dusk {

class FormLoading;
class FormLoadingGame;
class FormNotifiAchie;
class FormTab;
class FormTut;
class Image;
class PopupInfor;
class Text;
class UIManager;

struct LoadingPanel {
  Ref<Object> root;
  Ref<Text> tip;
  Ref<Image> bar;
  Ref<Text> percent;
};

// Without a menu controller it is the battle's bar: no Settings, and Back closes the currency shop.
Ref<FormTab> BuildTopBar(Ref<Object> parent, Ref<UIManager> ui = nullptr);
Ref<PopupInfor> BuildMessagePopup(Ref<Object> parent);
LoadingPanel AddLoadingPanel(Ref<Object> parent);
Ref<FormLoading> BuildLoadingScreen(Ref<Object> parent);
// The cover between a match and the menu.
Ref<FormLoadingGame> BuildReturnCover(Ref<Object> parent);
Ref<FormTut> BuildTutorialOverlay(Ref<Object> parent);
Ref<FormNotifiAchie> BuildAchievementBanner(Ref<Object> parent);
// The turning ring in the middle of a cover.
void AddWaitingSign(Ref<Object> parent);

}  // namespace dusk
