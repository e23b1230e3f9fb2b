/*
 * Plays a bought pack's transformations one level at a time, with sounds, skin and labels in step.
 * Init sets the stage at the first level and starts the routine, which brings back btnOK only at
 * the end. The hero stored by Init picks the model, preview and clips throughout, so it has to be
 * set before anything else.
 */
#include "shop/hero_packs/ui_bought_hero_pack.h"

#include "core/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "screens/home/form_home.h"
#include "screens/motion/anim_ation_hero.h"
#include "screens/ui_manager.h"
#include "shop/heroes/hero_trade.h"
#include "shop/purchase.h"

namespace dusk {
namespace {

constexpr float kPowerLagSeconds = 0.3f;
constexpr float kLastPauseSeconds = 0.5f;

}  // namespace

void UIBoughtHeroPack::Init(Hero bought, int lvlFirst, int lvlLast) {
  hero_ = bought;
  Close();  // Ends a show that is still running.
  Open();
  ShowOnly(lstObjectHero, Position());
  ShowLevel(lvlFirst);
  btnOK->SetActive(false);
  SetAudioVoiceHero();
  StartRoutine(Show(lvlFirst, lvlLast));
}

// From 1 to 3 the loop shows 2 and 3, which with the default delays takes 1 + 2 * (1 + 1) + 0.5 =
// 5.5 seconds. When lvlLast is not above lvlFirst no transformation plays, but the closing voice
// and the button still come.
Routine UIBoughtHeroPack::Show(int lvlFirst, int lvlLast) {
  const Ref<AnimAtionHero> preview = lstHeroAnimation.at(Position());
  co_await Seconds(timeDelayOpen);
  for (int level = lvlFirst + 1; level <= lvlLast; ++level) {
    co_await Seconds(timeDelayTransform);
    SetAudioTransform();
    preview->SetAnimation(kPreviewTransform, true);
    co_await Seconds(timeDelaySetInformation);
    SetAudioInformation();
    preview->SetAnimation(kPreviewIdle, true);
    ShowLevel(level);
  }
  co_await Seconds(kLastPauseSeconds);
  SetAudioVoiceHeroDoneTransform();
  btnOK->SetActive(true);
}

void UIBoughtHeroPack::ShowLevel(int level) {
  // Level 1 wears skin 0, and a level of 0 is held at skin 0 too.
  lstHeroAnimation.at(Position())->SetSkinLevel(std::max(level - 1, 0));
  StampLevel(hero_, level, txtLevel, txtPower, kPowerLagSeconds);
}

void UIBoughtHeroPack::Play(const ClipBank& clips) {
  SoundManager::PlaySoundNew(Self()->Get<AudioSource>(), clips[Position()]);
}

void UIBoughtHeroPack::_OkClick() {
  Close();
  // A purchase that the store completes late may find the player on another screen.
  if (const auto home = UIManager::instance->formHome; home->isOpened) home->Open();
}

}  // namespace dusk
