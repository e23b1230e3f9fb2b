// The one gate that every sound effect and voice passes. Switching it off stops new sounds only. Music has its own
// switch and does not come through here. A missing source makes any request do nothing.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/ref.h"

namespace dusk {

class AudioSource;

namespace SoundManager {

inline bool isSound = true;

// Plays the source's own clip, unless it is playing already.
void PlaySound(Ref<AudioSource> source);
// These two cut off whatever the source is playing.
void PlaySoundNew(Ref<AudioSource> source, const AudioClip& clip);
inline void PlaySoundCheckPlay(Ref<AudioSource> source, const AudioClip& clip) { PlaySoundNew(source, clip); }

}  // namespace SoundManager
}  // namespace dusk
