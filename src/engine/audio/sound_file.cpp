#include "engine/audio/sound_file.h"

#include <algorithm>

#include "engine/data/resources.h"

namespace dusk {

SoundFile::SoundFile(const AudioClip& clip)
    : file_(sf_open(Resources::Path(clip.Name() + (IsMusic(clip) ? ".ogg" : ".wav")).c_str(), SFM_READ, &info_),
            sf_close) {}

std::vector<std::int16_t> SoundFile::Read(std::int64_t frames) {
  // Compressed music can overshoot full scale, which the decoder's own conversion would wrap into a crack.
  std::vector<float> decoded(frames * info_.channels);
  decoded.resize(sf_readf_float(file_.get(), decoded.data(), frames) * info_.channels);
  std::vector<std::int16_t> samples(decoded.size());
  std::ranges::transform(decoded, samples.begin(), [](float sample) {
    return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
  });
  return samples;
}

void SoundFile::Rewind() { sf_seek(file_.get(), 0, SEEK_SET); }

}  // namespace dusk
