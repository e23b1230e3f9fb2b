/*
 * Plays the opening animation of a loot box and runs its draws against the odds, for one capsule
 * or a batch. A single opening draws at once and reports after the animation; a batch draws in a
 * timed loop, then opens the gift popup and hides the box. Both touch the capsule screen's
 * isPlaying lock and the music volume, and Release restores the two however an opening ends.
 */
#include "shop/capsules/loot_box_plugin.h"

#include "core/random/random_by_weight.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "services/ks_interface.h"
#include "shop/capsules/form_capsules.h"
#include "shop/capsules/popup_gift_capsule.h"

namespace dusk {
namespace {

constexpr char kOpenAnimation[] = "CAPSULE_VER2_OPEN";
constexpr float kOpeningSeconds = 6.5f;
constexpr float kBeforeBatchSeconds = 0.1f;
constexpr float kBetweenDrawsSeconds = 0.05f;
constexpr float kQuietMusicVolume = 0.03f;
constexpr float kMusicVolume = 0.5f;

}  // namespace

int LootBoxPlugin::Choose(std::span<const float> probs) { return RandomByWeight::Choose(probs); }

void LootBoxPlugin::OnEnable() {
  col = Self()->Get<Collider>();
  if (!col) col = Self()->Add<CapsuleCollider>();
  Ani->SetAnimation(kOpenAnimation, false);
  SoundManager::PlaySound(audioSource);
  // Music at volume 0 is left alone here and in Release, so a player who has muted it does not get
  // it back.
  if (audioMusic->volume > 0) audioMusic->volume = kQuietMusicVolume;
  if (CountsSpending()) odds.LoadSpending();
  Fx_capsule->SetActive(false);
}

// Hiding the box ends its routines, which must not leave the music low and the capsule screen locked.
void LootBoxPlugin::OnDisable() { Release(); }

void LootBoxPlugin::ResetProb() {
  // An epic box skips this and resets the odds with the type and default weights they already
  // hold.
  if (CountsSpending()) {
    const bool isRare = currentTypeBox == typeBox::Rare;
    odds.Type = isRare ? BoxType::Rare : BoxType::Normal;
    odds.probItemsDefault = isRare ? rareProb : comProb;
  }
  odds.Reset();
}

void LootBoxPlugin::OpenCapsule() {
  countTap = 0;
  formCapsule->isPlaying = true;
  Ani->SetAnimation(kOpenAnimation, false);
  Fx_capsule->SetActive(true);
  if (CountsSpending()) odds.CountOpening();
  // The draw is made now, as an argument, and only its report waits for the animation.
  StartRoutine(IEResetAnimation(kOpeningSeconds, odds.Draw()));
}

Routine LootBoxPlugin::IEResetAnimation(float t, int idReward) {
  co_await Seconds(t);
  Release();
  KS_Interface::Current->LogEventCustom(formCapsule->IsBatch() ? "OpenCapsule_X10" : "OpenCapsule");
  OnRewardCallback(idReward);
}

Routine LootBoxPlugin::IERandomExtraCapsule() {
  co_await Seconds(kBeforeBatchSeconds);
  for (int draw = 0; draw < kDrawsPerBatch; ++draw) {
    if (draw > 0) co_await Seconds(kBetweenDrawsSeconds);
    odds.Draw();
    // An epic box still draws, but moves no counter on.
    if (!CountsSpending()) continue;
    odds.CountOpening();
    odds.SaveSpending();
  }
  // Nothing here adds to the lists that the popup reads; while they are empty it shows just its OK
  // button.
  formCapsule->popupGiftCapsule->Open();
  // Comes last, since hiding the box ends this routine.
  Self()->SetActive(false);
}

void LootBoxPlugin::OnRewardCallback(int idReward) {
  if (idReward == CapsuleReward::kHpBoosters) Log::Debug("The old opener drew HP boosters");
}

void LootBoxPlugin::Release() {
  // Draws still waiting to be revealed belong to an opening of the capsule screen itself, whose
  // lock must stay.
  if (formCapsule && !formCapsule->HasRevealsLeft()) formCapsule->isPlaying = false;
  if (audioMusic && audioMusic->volume > 0) audioMusic->volume = kMusicVolume;
}

}  // namespace dusk
