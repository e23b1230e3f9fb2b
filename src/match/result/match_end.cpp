// From the last blow to the settlement: the revive offer and the banner.
#include "core/sound/sound_banks.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "match/hud/form_title.h"
#include "match/result/form_save_me.h"
#include "services/ks_interface.h"

namespace dusk {
namespace {

constexpr float kReviveDelaySeconds = 1;
constexpr float kBannerDelaySeconds = 0.5f;
constexpr float kBannerSeconds = 1.5f;

// The values index `soundUI` in the sound list, so their order has to match that list, from 1 to
// 4.
enum Jingle { kResultWon = 1, kResultLost, kBannerWon, kBannerLost };

void PlayJingle(Jingle jingle) {
  const auto sounds = ListSound::Instance();
  sounds->playSound(sounds->soundUI[jingle]);
}

}  // namespace

void GameManager::PlayClick() { soundUI->PlayListSoundUi(SoundUI::kClick); }

void GameManager::SetEndgame() {
  if (isDecided_) return;
  // An enemy at zero health makes it a win even if the hero has fallen too, and a win skips the
  // revive offer.
  if (gameView->HealthEnemy == 0) isWin = true;
  if (isWin) return EndGame();
  StartRoutine(OfferRevive());
}

void GameManager::EndGame() {
  // The first call decides the match; later ones return here, so the banner and the settlement run
  // once.
  if (std::exchange(isDecided_, true)) return;
  formSaveMe->StopCount();
  CloseIfOpen(formSaveMe);
  StartRoutine(ShowBannerAndSettle());
}

Routine GameManager::OfferRevive() {
  co_await Seconds(kReviveDelaySeconds);
  // A shot that was still in the air may have won the match since.
  if (isDecided_ || formSaveMe->isOpened) co_return;
  // With a limit of 2, offers are made while `countSave` is 0 or 1, and the next fall ends the
  // match.
  if (KS_Interface::Current->limitSaveMe > static_cast<float>(formSaveMe->countSave)) {
    formSaveMe->Open();
  } else {
    EndGame();
  }
}

// The settlement comes two seconds after the decision: half a second before the banner and one and
// a half under it.
Routine GameManager::ShowBannerAndSettle() {
  co_await Seconds(kBannerDelaySeconds);
  formTitle->idTitle = isWin ? kTitleWin : kTitleLose;
  formTitle->Open();
  PlayJingle(isWin ? kBannerWon : kBannerLost);

  co_await Seconds(kBannerSeconds);
  formTitle->Close();
  SetInforEndGame();
  PlayJingle(isWin ? kResultWon : kResultLost);
}

}  // namespace dusk
