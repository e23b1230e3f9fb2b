// The show after a level is bought in the hero shop: the hero transforms, and level and power step up.
#pragma once

#include <vector>

#include "core/sound/clip_bank.h"
#include "screens/popup_base.h"

namespace dusk {

class AnimAtionHero;
class AudioSource;
class Camera;
class Canvas;
class CanvasGroup;
class FormShopHeroes;

class PopupBuyHeroes : public PopupBase {
 public:
  // Shows the cell that the shop has on show.
  void Open() override;
  void Close() override;
  void OnOk();
  // Move the camera in on the show, and out again.
  void ZomInOnFinishBoss();
  void ZoomOutOnBossExplose();

  Ref<FormShopHeroes> formShopheroes;
  std::vector<Ref<Object>> lstObjectHero;  // By hero, as is the next.
  std::vector<Ref<AnimAtionHero>> lstAnimationHero;
  Ref<Text> txt_ASC, txt_Power, txt_Transform;
  Ref<CanvasGroup> cgForm;
  Ref<Object> btn_OK;
  ClipBank lst_Audio;
  Ref<AudioSource> audioSourceVoice, audioSourceText;
  Ref<Canvas> canvas;
  Ref<Camera> currentActiveCam;

 private:
  Routine Transform(int hero, int cell);
  void Stamp(Ref<Text> label, std::string text);
};

}  // namespace dusk
