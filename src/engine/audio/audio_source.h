// Plays sounds for its object: one main clip that can loop and pause, and any number of one-shots over it. The fields
// may be changed while it plays. All its sounds end when it is disabled or its object is hidden.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace dusk {

class AudioSource : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;  // Plays `clip` each time the source is enabled.

  // Starts `clip` from its beginning.
  void Play();
  void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
  // These four take in the one-shots too.
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }
};

}  // namespace dusk
