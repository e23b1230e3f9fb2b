/*
 * Plays music and short sounds through audio sources that the scene supplies. `AudioManagers`
 * checks its stored switches when a sound or music is requested, and its wake must create their
 * keys before the first request. Music keeps to one looping source, while a delayed sound runs as
 * a routine on a pooled copy. The two simpler components leave the decision to the caller.
 */
#include "core/sound/audio_managers.h"

#include "engine/audio/audio_source.h"
#include "engine/store/prefs.h"

namespace dusk {

void AudioManager::ClickPlay(bool isPlay) {
  // A click that is still sounding is not restarted.
  if (isPlay && audioClick && !audioClick->IsPlaying()) audioClick->Play();
}

void AudioManager::PlayMusic(Ref<AudioSource> source, bool isPlay) {
  if (isPlay && source) source->Play();
}

void BackgroundMusic::OnOffMusic(bool isSound) { Self()->Get<AudioSource>()->mute = !isSound; }

void AudioManagers::Awake() {
  Singleton::Awake();
  // The base's wake destroys a second copy, which must not go on to set up keys and sources.
  if (!IsAlive()) return;
  CreateKeys();
  if (music) music->loop = true;
  if (audioShort) audioShort->loop = false;
}

void AudioManagers::Update() {
  // Written every frame, so a volume set directly on the source does not last; change
  // `MusicVolume` instead.
  if (music) music->volume = MusicVolume;
}

void AudioManagers::CreateKeys() {
  for (const std::string& key : {strMusic, strSound}) {
    // Writes only missing keys, so a player's earlier choice of 0 survives.
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, 1);
  }
}

bool AudioManagers::MayPlayMusic() const { return music && Prefs::GetInt(strMusic) != 0; }

void AudioManagers::PlayMusic(const AudioClip& clip) {
  if (!MayPlayMusic()) return;
  // Asking for the clip already in place does not restart it, while a new clip stops the old one,
  // so the check below starts it.
  if (clip && clip != music->clip) {
    music->Stop();
    music->clip = clip;
  }
  if (!music->IsPlaying()) music->Play();
}

void AudioManagers::StopMusic() {
  // With the switch on, paused music is left alone and can still resume. With it off, the source
  // is stopped in any case.
  if (music && (!MayPlayMusic() || music->IsPlaying())) music->Stop();
}

void AudioManagers::PauseMusic() {
  if (MayPlayMusic() && music->IsPlaying()) music->Pause();
}

void AudioManagers::UnPauseMusic() {
  if (MayPlayMusic() && !music->IsPlaying()) music->UnPause();
}

void AudioManagers::PlayAudioShort(const AudioClip& clip, float volume) {
  if (Prefs::GetInt(strSound) != 0 && clip && audioShort) audioShort->PlayOneShot(clip, volume);
}

void AudioManagers::PlayAudioShort(const AudioClip& clip, float volume, float delay, Ref<Object> parent,
                                   Vec3 position) {
  if (Prefs::GetInt(strSound) != 0 && clip && tempAudio)
    StartRoutine(PlayOnCopy(clip, volume, delay, parent, position));
}

// Takes the clip by value because the routine outlives the call. With a delay of 0.5 and a clip of
// 2 seconds, the copy appears at 0.5 and is recycled at 2.5.
Routine AudioManagers::PlayOnCopy(AudioClip clip, float volume, float delay, Ref<Object> parent, Vec3 position) {
  co_await Seconds(delay);
  const Ref<Object> copy = Pool::Spawn(tempAudio, position, kNoRotation, parent);
  const Ref<AudioSource> source = copy->Get<AudioSource>();
  source->clip = clip;
  source->volume = volume;
  source->Play();
  co_await Seconds(clip.Length());
  // The copy may have been destroyed during the wait, for instance along with its parent.
  if (copy) Pool::Recycle(copy);
}

bool AudioManagers::CheckSound() const { return Prefs::GetInt(strSound) > 0; }
bool AudioManagers::CheckMusic() const { return Prefs::GetInt(strMusic) > 0; }
// Only stores the choice; it does not touch music that is already playing.
void AudioManagers::SetOnOffMusic(bool on) { Prefs::SetInt(strMusic, on); }
void AudioManagers::SetOnOffSound(bool on) { Prefs::SetInt(strSound, on); }

}  // namespace dusk
