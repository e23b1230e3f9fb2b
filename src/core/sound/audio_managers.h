// Players for a scene that wants its sound apart from `SoundManager`.
#pragma once

#include <string>

#include "core/scene/singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"

namespace dusk {

class AudioSource;

// A click and a music source, played on the caller's say.
class AudioManager : public Component {
 public:
  static inline Ref<AudioManager> Instance;

  void ClickPlay(bool isPlay);
  static void PlayMusic(Ref<AudioSource> source, bool isPlay);

  void Awake() override { Instance = this; }

  Ref<AudioSource> audioClick;
};

// Music that goes on from scene to scene, on its object's source.
class BackgroundMusic : public Component {
 public:
  static inline Ref<BackgroundMusic> Instance;

  void OnOffMusic(bool isSound);

  void Awake() override { KeepFirstInstance(Instance, this); }
};

// Music and short sounds behind two stored switches of its own.
class AudioManagers : public tools::Singleton<AudioManagers> {
 public:
  // Without a clip it plays the one that the source has.
  void PlayMusic(const AudioClip& clip = {});
  void StopMusic();
  virtual void PauseMusic();
  virtual void UnPauseMusic();
  void SetMusicVolumes(float volume) { MusicVolume = Clamp01(volume); }

  // Plays over whatever else is sounding.
  void PlayAudioShort(const AudioClip& clip, float volume);
  // Plays on a copy of `tempAudio`, which lasts as long as the clip.
  void PlayAudioShort(const AudioClip& clip, float volume, float delay, Ref<Object> parent, Vec3 position);

  virtual void CreateKeys();
  virtual bool CheckSound() const;
  virtual bool CheckMusic() const;
  virtual void SetOnOffMusic(bool on);
  virtual void SetOnOffSound(bool on);

  void Awake() override;
  void Update() override;

  Template tempAudio;
  Ref<AudioSource> music;
  Ref<AudioSource> audioShort;
  std::string strMusic = "music";
  std::string strSound = "sound";
  float MusicVolume = 1;

 private:
  Routine PlayOnCopy(AudioClip clip, float volume, float delay, Ref<Object> parent, Vec3 position);
  bool MayPlayMusic() const;
};

}  // namespace dusk
