// Where sound goes: the speakers, or nowhere. An output plays numbered voices and knows nothing of objects or of game
// time; `Audio` decides when each one starts, changes and stops.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace dusk {

using VoiceId = std::uint64_t;

struct VoiceMix {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  bool paused = false;

  bool operator==(const VoiceMix&) const = default;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // A voice that does not loop ends by itself. One that has ended, or never started, ignores `Change` and `Stop`.
  virtual void Start(VoiceId voice, const AudioClip& clip, const VoiceMix& mix) = 0;
  virtual void Change(VoiceId, const VoiceMix&) {}
  virtual void Stop(VoiceId) {}
  // Once a frame.
  virtual void Update() {}
};

// Plays nothing, and notes the clips that were started, oldest first.
class SilentOutput final : public AudioOutput {
 public:
  void Start(VoiceId, const AudioClip& clip, const VoiceMix&) override {
    if (played.size() == kMemory) played.erase(played.begin(), played.begin() + kMemory / 2);
    played.push_back(clip.Name());
  }

  std::vector<std::string> played;

 private:
  static constexpr std::size_t kMemory = 1024;
};

// The default sound device, or silence when there is none.
std::unique_ptr<AudioOutput> OpenSpeakers();

}  // namespace dusk
