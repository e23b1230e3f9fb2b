/*
 * Shows the hero's state during the fight and keeps the bars in step with GameView. Start
 * subscribes to the change notices and empties the bars, IEStartShow fills them, and later notices
 * for health or ki start a glide. The notices carry just a name, so the routines read the numbers
 * from GameView themselves.
 */
#include "match/hud/form_infor.h"

#include "core/sound/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "match/hero_art.h"
#include "match/hud/form_title.h"
#include "profile/config_manager.h"

namespace dusk {
namespace {

// At this step and pace an empty bar needs 67 steps to fill, or about 0.67 seconds.
constexpr float kStepShare = 0.015f;
constexpr float kStepSeconds = 0.01f;
constexpr float kRegenEffectSeconds = 1.3f;

// A maximum of 0, as GameView has before the hero is built, gives an empty bar and avoids a
// division by zero.
float Ratio(float value, float maximum) { return maximum > 0 ? Clamp01(value / maximum) : 0; }

void Nudge(Image& bar, float share) { bar.fillAmount = Clamp01(bar.fillAmount + share); }

}  // namespace

void FormInfor::Awake() {
  if (!gameView) gameView = GameView::instance;
  if (!configManager) configManager = ConfigManager::instance;
}

void FormInfor::Start() {
  for (const std::string_view name : {kChangeHealth, kChangeMana, kChangeHealthEnemy}) Subscribe(name);
  btnHack->Self()->SetActive(configManager->IsHackWin == 1);
  // A Vip of 2 lights the first two badges.
  for (int i = 0; i < std::ssize(lstImgVips); ++i) lstImgVips[i]->SetActive(i < configManager->Vip);
  lst_Booster.at(0)->SetActive(configManager->isUsingBooster1);
  lst_Booster.at(1)->SetActive(configManager->isUsingBooster2);
  ShowPortrait(0);
  img_HealthPL->fillAmount = img_ManaPL->fillAmount = 0;
}

void FormInfor::OnNotification(std::string_view name) {
  if (name == kChangeHealth) {
    // An earlier glide may still be running, and two at once would both move the bar.
    healthGlide_.Stop();
    healthGlide_ = StartRoutine(GlideHealth());
  } else if (name == kChangeMana) {
    manaGlide_.Stop();
    manaGlide_ = StartRoutine(GlideMana());
  }
}

float FormInfor::HealthRatio() const { return Ratio(gameView->Health, gameView->MaxHealth); }

float FormInfor::ManaRatio() const { return Ratio(gameView->Mana, gameView->MaxManaPL); }

// Ends because the fill can reach 1 and a ratio is never above 1. The flag goes up as soon as the
// bars are full; t merely delays the end of the routine.
Routine FormInfor::IEStartShow(float t) {
  while (img_HealthPL->fillAmount < HealthRatio() || img_ManaPL->fillAmount < ManaRatio()) {
    Nudge(*img_HealthPL, kStepShare);
    Nudge(*img_ManaPL, kStepShare);
    co_await Seconds(kStepSeconds);
  }
  isAddHealthMana = true;
  co_await Seconds(t);
}

Routine FormInfor::GlideHealth() {
  while (img_HealthPL->fillAmount != HealthRatio()) {
    float& fill = img_HealthPL->fillAmount;
    fill = std::clamp(HealthRatio(), fill - kStepShare, fill + kStepShare);
    co_await Seconds(kStepSeconds);
  }
}

// Ki that is gained shows at once; ki that is spent drains.
Routine FormInfor::GlideMana() {
  // This loop never waits, so the whole gain appears within one frame.
  if (img_ManaPL->fillAmount < ManaRatio()) {
    while (img_ManaPL->fillAmount < ManaRatio()) Nudge(*img_ManaPL, kStepShare);
    co_return;
  }
  // Stops at the first step that reaches or passes the target.
  while (img_ManaPL->fillAmount > ManaRatio()) {
    Nudge(*img_ManaPL, -kStepShare);
    co_await Seconds(kStepSeconds);
  }
}

// HeroArt counts heroes from 1, so the lists must stand in hero order. With no picture for the
// level, the former portrait stays.
void FormInfor::ShowPortrait(int level) {
  const HeroArtLists portraits{&sprs_Tarok, &sprs_Morrin, &sprs_Oltar, &sprs_Brask};
  if (const Sprite portrait = HeroArt(portraits, configManager->IndexHero, level)) avt_Chars->sprite = portrait;
}

// The counter is switched on before its animation is played, and a count of 0 hides it.
void FormInfor::ShowCombo(int count) {
  obj_hitCombo->SetActive(count > 0);
  if (count > 0) animHitCombo->Play(kComboState);
  txt_countHitCombo->text = std::to_string(count);
}

void FormInfor::ShowNotEnoughMana() { ObjNotMana->SetActive(true); }

void FormInfor::PlaySoundReborn() {
  SoundManager::PlaySound(Self()->Get<AudioSource>());
  effRegen->SetActive(true);
  After(kRegenEffectSeconds, [this] { effRegen->SetActive(false); });
}

// Goes straight to EndGame, without the shake, slow motion and broken glass of WinMatch.
void FormInfor::HackWin() {
  const Ref<GameManager> manager = GameManager::instance;
  if (!manager->IsFighting()) return;  // A match is settled only once.
  manager->isWin = manager->isEndGame = true;
  manager->formTitle->idTitle = kTitleWin;
  manager->EndGame();
}

}  // namespace dusk
