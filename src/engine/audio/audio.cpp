/*
 * Keeps a list of sounding voices and holds the output to what their sources ask for. Start works
 * out a mix and hands the clip to output_; Step then refreshes the mixes, advances the positions
 * and forgets voices that have run out. Positions are reckoned here from unscaled time and pitch,
 * not read back from the output, which is why a clip's length must be known before it starts.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_file.h"
#include "engine/log.h"
#include "engine/time/time.h"

namespace dusk {
namespace {

constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 4;

}  // namespace

float AudioClip::Length() const { return Audio::Get().LengthOf(*this); }

float Audio::LengthOf(const AudioClip& clip) {
  // The entry is made before the file is read, so a clip that fails stays at 0 and its error is
  // logged once.
  const auto [entry, isNew] = lengths_.try_emplace(clip.Name(), 0);
  if (isNew && clip) {
    if (const SoundFile file(clip); file) {
      entry->second = static_cast<float>(file.FrameCount()) / file.SampleRate();
    } else {
      Log::Error("the sound \"{}\" is missing or cannot be read", clip.Name());
    }
  }
  return entry->second;
}

template <class Predicate>
void Audio::StopIf(Predicate matches) {
  std::erase_if(voices_, [&](const Voice& voice) {
    if (!matches(voice)) return false;
    output_.Stop(voice.id);
    return true;
  });
}

void Audio::Start(AudioSource& source, const AudioClip& clip, Role role, float volumeScale) {
  // Only the main voice gives way; voices of other roles overlap. It stops even if the new clip
  // then turns out not to be playable.
  if (role == Role::Main) {
    StopIf([&](const Voice& voice) { return voice.source.Get() == &source && voice.role == Role::Main; });
  }
  const float length = LengthOf(clip);
  // Keeps zero lengths out of voices_, where the fmod in Step would yield NaN.
  if (length == 0 || !source.IsActiveAndEnabled()) return;
  Voice voice{.id = ++lastId_, .source = &source, .role = role, .volumeScale = volumeScale, .length = length};
  // A sound started during a freeze plays through it, while those from before it wait.
  voice.ignoresFreeze = Time::IsFrozen();
  voice.mix = MixOf(voice);
  output_.Start(voice.id, clip, voice.mix);
  voices_.push_back(voice);
}

void Audio::Stop(const AudioSource& source) {
  StopIf([&](const Voice& voice) { return voice.source.GetId() == source.GetId(); });
}

void Audio::Hold(const AudioSource& source, bool held) {
  for (Voice& voice : voices_) {
    if (voice.source.Get() == &source) voice.isHeld = held;
  }
}

bool Audio::IsPlaying(const AudioSource& source) const {
  // A held voice doesn't count as playing, but one silenced by SetPaused or a freeze still does.
  return std::ranges::any_of(voices_,
                             [&](const Voice& voice) { return voice.source.Get() == &source && !voice.isHeld; });
}

void Audio::SetPaused(bool paused) {
  isPaused_ = paused;
  Remix();
}

void Audio::Step() {
  Remix();
  for (Voice& voice : voices_) {
    // At pitch 2, a frame of 0.1 s moves the position by 0.2 s. A looping voice wraps below its
    // length, so it is never dropped as finished.
    if (!voice.mix.paused) voice.position += Time::UnscaledDelta() * voice.mix.pitch;
    if (voice.mix.loop) voice.position = std::fmod(voice.position, voice.length);
  }
  // The output is left to finish these by itself: it may be a moment behind, and cutting it short would click.
  std::erase_if(voices_, [](const Voice& voice) { return voice.position >= voice.length; });
  output_.Update();
}

VoiceMix Audio::MixOf(const Voice& voice) const {
  const AudioSource& source = *voice.source;
  return {.gain = source.mute ? 0 : std::clamp(source.volume * voice.volumeScale, 0.f, 1.f),
          .pitch = std::clamp(source.pitch, kLowestPitch, kHighestPitch),
          .loop = source.loop && voice.role == Role::Main,
          .paused = voice.isHeld || isPaused_ || (Time::IsFrozen() && !voice.ignoresFreeze)};
}

void Audio::Remix() {
  // Must come first, because MixOf dereferences the source.
  StopIf([](const Voice& voice) { return !voice.source; });
  for (Voice& voice : voices_) {
    // Stores the new mix as it sends it, so the output hears only of changes.
    if (const VoiceMix mix = MixOf(voice); mix != voice.mix) output_.Change(voice.id, voice.mix = mix);
  }
}

}  // namespace dusk
