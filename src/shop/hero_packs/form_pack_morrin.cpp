/*
 * Sells one hero's pack and, where the form has the objects for it, plays the transformations that
 * the pack brings. A click on buy only begins the purchase; the grant and the show wait for
 * PurchaseSuccessful. The show is a routine that walks a table of timed steps and offers btn_Ok at
 * its end, while a separate component keeps the text of the remaining time current.
 */
#include "shop/hero_packs/form_pack_morrin.h"

#include "core/sound/sound_manager.h"
#include "core/time/time_text.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "profile/hero_pack_grant.h"
#include "screens/motion/anim_ation_hero.h"
#include "screens/ui_manager.h"
#include "services/ks_interface.h"
#include "services/store/catalog.h"
#include "shop/heroes/hero_trade.h"
#include "shop/purchase.h"
#include "shop/rolling_period.h"

namespace dusk {
namespace {

constexpr RollingPeriod kPeriod{.key = "QuorlPack_Timer", .hours = 1};
enum Voice { kRoar = 3, kCheer };

// The pause is spent before the transformation starts, and the labels change to the level once it
// is over.
struct ShowStep {
  float pauseSeconds, transformSeconds;
  int level;
};
constexpr ShowStep kShowSteps[] = {{1.8f, 0.8f, 3}, {0.8f, 1, 4}, {0.8f, 1, 5}};
constexpr float kPowerLagSeconds = 0.5f;

}  // namespace

void FormPackMorrin::OnClickBuyPack() { BeginPurchase(item::kMorrinPack); }

void FormPackMorrin::_CloseClick() {
  UIManager::ClickIfInMenu();
  Close();
}

void FormPackMorrin::PurchaseSuccessful() {
  KS_Interface::Current->LogEventCustom("BuySuccessMorrinPack");
  // The grant precedes the test for objSuccess, so a copy without a show still delivers the pack.
  GrantHeroPack(Type);
  if (!objSuccess) return;
  Open();
  objPopup->SetActive(false);
  objSuccess->SetActive(true);
  StartRoutine(Show());
}

Routine FormPackMorrin::Show() {
  // The first step leads to 3, so the show starts from 2, set before the preview is activated.
  SetTextASCLevel(kShowSteps[0].level - 1);
  co_await Seconds(0.1f);
  SetAnimationSuccessActive(true);
  SoundManager::PlaySoundNew(audioVoice, lst_Audio[kRoar]);
  for (const ShowStep& step : kShowSteps) {
    co_await Seconds(step.pauseSeconds);
    SoundManager::PlaySoundNew(audioVoice, lst_Audio[kRoar]);
    myAnimationSuccess->SetAnimation(kPreviewTransform, true);
    co_await Seconds(step.transformSeconds);
    myAnimationSuccess->SetAnimation(kPreviewIdle, true);
    SetTextASCLevel(step.level);
    SoundManager::PlaySoundNew(audioText, audioText->clip);
  }
  co_await Seconds(0.2f);
  SoundManager::PlaySoundNew(audioVoice, lst_Audio[kCheer]);
  co_await Seconds(0.6f);
  // By the table this comes 7.1 seconds after the start: 0.1, then 2.6, 1.8 and 1.8, then 0.8.
  btn_Ok->SetActive(true);
}

void FormPackMorrin::SetTextASCLevel(int level) {
  // Skins count from 0 and labels from 1, so level 5 wears skin 4.
  myAnimationSuccess->SetSkinLevel(level - 1);
  StampLevel(Type, level, txtASC, txtPower, kPowerLagSeconds);
}

void FormPackMorrin::SetAnimationSuccessActive(bool isActive) { myAnimationSuccess->Self()->SetActive(isActive); }

void TimerPackMorrin::Update() { txtTime->text = ClockText(kPeriod.SecondsLeft()); }

}  // namespace dusk
