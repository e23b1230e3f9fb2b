/*
 * Passes every request to the `Audio` service along with the source itself, so that what is
 * playing is recorded there and not here; enabling the source can start its clip.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"

namespace dusk {

void AudioSource::Play() { Audio::Get().Start(*this, clip, Audio::Role::Main); }

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
  Audio::Get().Start(*this, shot, Audio::Role::OneShot, volumeScale);
}

void AudioSource::Stop() { Audio::Get().Stop(*this); }
void AudioSource::Pause() { Audio::Get().Hold(*this, true); }
void AudioSource::UnPause() { Audio::Get().Hold(*this, false); }
bool AudioSource::IsPlaying() const { return Audio::Get().IsPlaying(*this); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

}  // namespace dusk
