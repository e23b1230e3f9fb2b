/*
 * Starts sounds on the caller's source while `isSound` is on, either with its own clip or a new
 * one.
 */
#include "core/sound/sound_manager.h"

#include "engine/audio/audio_source.h"

namespace dusk::SoundManager {

void PlaySound(Ref<AudioSource> source) {
  if (isSound && source && !source->IsPlaying()) source->Play();
}

void PlaySoundNew(Ref<AudioSource> source, const AudioClip& clip) {
  if (!isSound || !source) return;
  source->Stop();
  source->clip = clip;
  // Without a clip, the source stays stopped.
  if (clip) source->Play();
}

}  // namespace dusk::SoundManager
