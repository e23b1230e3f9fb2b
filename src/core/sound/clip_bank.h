// A list of clips that code plays by position. The game's banks are in the text resource "sound_banks".
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace dusk {

class ClipBank {
 public:
  ClipBank() = default;
  ClipBank(std::initializer_list<AudioClip> clips) : clips_(clips) {}
  // Takes a bank's name, such as "SoundUI.lstSoundUI".
  static ClipBank Load(std::string_view name);

  // Outside the list it gives no clip, and logs an error unless the bank was never filled.
  AudioClip operator[](int index) const;
  int Count() const { return static_cast<int>(clips_.size()); }
  const std::vector<AudioClip>& Clips() const { return clips_; }

 private:
  std::vector<AudioClip> clips_;
};

}  // namespace dusk
