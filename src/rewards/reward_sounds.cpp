/*
 * Plays the claim sound from the bank of the running scene, the menu's or the match's, while the
 * gift sound relies on the menu's.
 */
#include "rewards/reward_sounds.h"

#include "core/sound/sound_banks.h"
#include "match/game_manager.h"
#include "screens/ui_manager.h"

namespace dusk {

void PlayClaimSound() {
  if (UIManager::instance) {
    SoundOnMenu::Instance()->PlayListSoundUi(SoundOnMenu::kClaim);
  } else {
    GameManager::instance->soundUI->PlayListSoundUi(SoundUI::kClaim);
  }
}

void PlayGiftSound() { SoundOnMenu::Instance()->PlayListSoundUi(SoundOnMenu::kGift); }

}  // namespace dusk
