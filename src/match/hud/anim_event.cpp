/*
 * Lets animations steer the match and tidy up after themselves: the end of the opening title
 * starts the fight, and other handlers put an animator back to rest or hide their object.
 */
#include "match/hud/anim_event.h"

#include "core/sound/sound_manager.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "match/hud/form_title.h"

namespace dusk {

void EventAnim::CloseAnim() { Self()->SetActive(false); }

void AnimEvent::Awake() {
  if (!_gameManager) _gameManager = GameManager::instance;
  if (!_gameView) _gameView = GameView::instance;
}

// The match is marked as started before the first wave gets its first step.
void AnimEvent::EndStartAnim() {
  _gameManager->formTitle->Close();
  Self()->Get<Animator>()->Play(kTitleRestState);
  _gameManager->isStartGaming = true;
  _gameView->ReleaseFirstWave();
}

void AnimEvent::EndScaleHitCombo() { Self()->Get<Animator>()->Play(kComboRestState); }

// The rest state is set while the object is still active.
void AnimEvent::EndDecGold() {
  Self()->Get<Animator>()->Play(kGemRestState);
  Self()->SetActive(false);
}

void AnimEvent::VoiceStart() { SoundManager::PlaySound(Self()->Get<AudioSource>()); }

}  // namespace dusk
