// The pack that raises Morrin to his fifth level. The menu's copy leaves the show to the carousel; a match's plays its
// own.
#pragma once

#include "core/sound/clip_bank.h"
#include "shop/hero_packs/hero_pack.h"

namespace dusk {

class AnimAtionHero;
class AudioSource;

class FormPackMorrin : public HeroPack {
 public:
  FormPackMorrin() { Type = Hero::Morrin; }

  void OnClickBuyPack();
  void _CloseClick() override;
  void PurchaseSuccessful() override;

  // Only a match's copy has these.
  Ref<Object> objPopup, objSuccess, btn_Ok;
  Ref<AnimAtionHero> myAnimationSuccess;
  Ref<Text> txtASC, txtPower;
  Ref<AudioSource> audioVoice, audioText;
  ClipBank lst_Audio;

 private:
  Routine Show();
  void SetTextASCLevel(int level);
  void SetAnimationSuccessActive(bool isActive);
};

// Shows what is left of the pack's hour, and starts another when that is over.
class TimerPackMorrin : public Component {
 public:
  void OnEnable() override { Update(); }
  void Update() override;

  Ref<Text> txtTime;
};

}  // namespace dusk
