// Sounds that play by themselves when their object appears. Add the audio source before either of these.
#pragma once

#include "core/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace dusk {

// Plays its object's source once, at wake.
class SoundStart : public Component {
 public:
  void Awake() override { SoundManager::PlaySound(Self()->Get<AudioSource>()); }
};

// Plays a source each time it is enabled.
class AudioControl : public Component {
 public:
  explicit AudioControl(Ref<AudioSource> source = nullptr) : audioSource(source) {}

  void OnEnable() override { SoundManager::PlaySound(audioSource); }

  Ref<AudioSource> audioSource;
};

}  // namespace dusk
