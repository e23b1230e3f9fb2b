// Decodes the file of an `AudioClip` to 16-bit samples, a piece at a time.
#pragma once

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace dusk {

class SoundFile {
 public:
  explicit SoundFile(const AudioClip& clip);

  // False when the file is missing, damaged or neither mono nor stereo.
  explicit operator bool() const { return file_ && info_.frames > 0 && info_.channels <= 2; }
  bool IsStereo() const { return info_.channels == 2; }
  int SampleRate() const { return info_.samplerate; }
  std::int64_t FrameCount() const { return info_.frames; }

  // Up to that many frames, interleaved; none at the end of the file.
  std::vector<std::int16_t> Read(std::int64_t frames);
  void Rewind();

 private:
  SF_INFO info_{};
  std::unique_ptr<SNDFILE, decltype(&sf_close)> file_;
};

// Music is too long to decode in one frame.
inline bool IsMusic(const AudioClip& clip) { return clip.Name().starts_with("music/"); }

}  // namespace dusk
