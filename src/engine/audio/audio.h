// Keeps track of every sound that is playing and tells the output what to do. A sound's progress is counted in frames,
// not asked of the device, so the game plays alike with and without speakers. The time scale does not slow it,
// but while time is frozen, the sounds that began before are held.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/scene/ref.h"
#include "engine/service.h"

namespace dusk {

class AudioSource;

class Audio : public Service<Audio> {
 public:
  enum class Role { Main, OneShot };

  // The output has to outlive the service.
  explicit Audio(AudioOutput& output) : output_(output) {}

  void Step();
  // Holds every sound while the game is paused.
  void SetPaused(bool paused);

 private:
  friend class AudioClip;
  friend class AudioSource;

  struct Voice {
    VoiceId id = 0;
    Ref<AudioSource> source;
    Role role = Role::Main;
    float volumeScale = 1;
    float length = 0;
    float position = 0;
    bool isHeld = false;
    bool ignoresFreeze = false;
    VoiceMix mix;  // As the output last heard it.
  };

  float LengthOf(const AudioClip& clip);
  void Start(AudioSource& source, const AudioClip& clip, Role role, float volumeScale = 1);
  void Stop(const AudioSource& source);
  void Hold(const AudioSource& source, bool held);
  bool IsPlaying(const AudioSource& source) const;

  template <class Predicate>
  void StopIf(Predicate matches);
  VoiceMix MixOf(const Voice& voice) const;
  void Remix();

  AudioOutput& output_;
  std::vector<Voice> voices_;
  std::map<std::string, float> lengths_;
  VoiceId lastId_ = 0;
  bool isPaused_ = false;
};

}  // namespace dusk
