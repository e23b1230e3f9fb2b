/*
 * Plays the show for a level that has just been bought. Open sets the stage with the level before
 * it, and the Transform routine then swaps in the new skin, level and power in timed steps. Hero
 * and cell are read once, in Open, and handed to the routine, so the shop must have settled both
 * by then. The OK button appears only at the end of the routine; OnOk fades the popup out, and
 * Close hides the button again for the next show.
 */
#include "shop/heroes/popup_buy_heroes.h"

#include "core/sound/sound_manager.h"
#include "engine/anim/tween_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "match/tutorial/form_tut.h"
#include "profile/config_manager.h"
#include "screens/motion/anim_ation_hero.h"
#include "screens/ui_manager.h"
#include "shop/heroes/form_shop_heroes.h"
#include "shop/heroes/hero_trade.h"
#include "shop/purchase.h"

namespace dusk {
namespace {

// Positions in lst_Audio, running from 3 to 6, so their order has to match that bank.
enum Voice { kTarokRoars = 3, kOtherRoars, kTarokCheers, kOtherCheers };
constexpr int kTarok = static_cast<int>(Hero::Tarok);
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kCloseUpHalfHeightUnits = 4;
constexpr float kZoomInSeconds = 2;
constexpr float kZoomOutSeconds = 1;

std::string PowerOfCell(int hero, int cell) {
  return PowerText(ConfigManager::instance->CostsOf(static_cast<Hero>(hero)).at(cell - 1));
}

bool IsTarokAfterFirstWin() {
  return ConfigManager::instance->IndexHero == kTarok && ConfigManager::instance->LevelMax == 1;
}

}  // namespace

// A bought level is at least cell 2, so the cell before it exists. For cell 3 the popup starts
// with level 2, the power of cell 2 and skin level 1, while txt_Transform already names 3.
void PopupBuyHeroes::Open() {
  const int hero = ConfigManager::instance->IndexHero;
  const int cell = formShopheroes->levelTransform;
  PopupBase::Open();
  cgForm->alpha = 1;
  cgForm->interactable = true;
  txt_ASC->text = LevelText(cell - 1);
  txt_Power->text = PowerOfCell(hero, cell - 1);
  txt_Transform->text = std::to_string(cell);
  ShowOnly(lstObjectHero, hero - 1);
  lstAnimationHero.at(hero - 1)->SetSkinLevel(cell - 2);
  StartRoutine(Transform(hero, cell));
}

// The waits add up: the roar comes at 0.5 seconds, the new skin and level at 1.0, the power and
// the OK button at 1.6. Skins go by stored level, so cell 3 wears 2.
Routine PopupBuyHeroes::Transform(int hero, int cell) {
  const Ref<AnimAtionHero> preview = lstAnimationHero.at(hero - 1);
  co_await Seconds(0.5f);
  SoundManager::PlaySoundNew(audioSourceVoice, lst_Audio[hero == kTarok ? kTarokRoars : kOtherRoars]);
  preview->SetAnimation(kPreviewTransform, true);

  co_await Seconds(0.5f);
  preview->SetAnimation(kPreviewIdle, true);
  preview->SetSkinLevel(cell - 1);
  Stamp(txt_ASC, LevelText(cell));

  co_await Seconds(0.6f);
  Stamp(txt_Power, PowerOfCell(hero, cell));
  btn_OK->SetActive(true);
  SoundManager::PlaySoundNew(audioSourceVoice, lst_Audio[hero == kTarok ? kTarokCheers : kOtherCheers]);
  if (IsTarokAfterFirstWin()) UIManager::instance->formTut->OnDoneTrans();
}

void PopupBuyHeroes::Stamp(Ref<Text> label, std::string text) {
  label->text = std::move(text);
  label->Self()->Get<TweenAnimation>()->Restart();
  SoundManager::PlaySoundNew(audioSourceText, audioSourceText->clip);
}

void PopupBuyHeroes::OnOk() {
  UIManager::instance->PlaySoundClick();
  if (ShopLesson::step == ShopLesson::kConfirm && IsTarokAfterFirstWin()) ShopLesson::step = ShopLesson::kPlayInShop;
  // Blocks a second click during the fade, which would start another fade and Close. Open sets it
  // back, along with the alpha.
  cgForm->interactable = false;
  FadeTo(cgForm, 0, kFadeOutSeconds).Ease(Ease::Linear).OnComplete(this, [this] { Close(); });
}

void PopupBuyHeroes::Close() {
  // No entry has index -1, so every hero is hidden.
  ShowOnly(lstObjectHero, -1);
  btn_OK->SetActive(false);
  UIManager::instance->formTut->OnBtnPlayInShop();
  PopupBase::Close();
}

void PopupBuyHeroes::ZomInOnFinishBoss() {
  // Sets where the zoom starts. Zooming out has no such line and goes on from the size the camera
  // has by then.
  currentActiveCam->orthographicSize = canvas->ScaleFactor();
  TweenField(currentActiveCam, &Camera::orthographicSize, kCloseUpHalfHeightUnits, kZoomInSeconds);
}

void PopupBuyHeroes::ZoomOutOnBossExplose() {
  TweenField(currentActiveCam, &Camera::orthographicSize, kViewHalfHeightUnits, kZoomOutSeconds);
}

}  // namespace dusk
