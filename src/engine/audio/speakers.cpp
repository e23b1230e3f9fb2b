// Sound through OpenAL. An effect is decoded once and kept; music is decoded a small piece each frame, well ahead of
// what is heard, so that neither starting it nor a slow frame is noticed.
#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <optional>

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_file.h"
#include "engine/platform/quiet_probe.h"

namespace dusk {
namespace {

constexpr int kFramesPerPiece = 4096;  // About 0.1 s.
// Each update queues at most one piece, so the lead builds up over the first updates. 24 pieces of
// 4096 frames are 98304 frames, about 2.2 s at 44100 Hz.
constexpr int kPiecesAhead = 24;
// Music voices count towards this limit too, but only a new effect is turned away by it.
constexpr std::size_t kMaxEffectVoices = 48;

// Zero at the end of the file.
ALuint DecodeToBuffer(SoundFile& file, std::int64_t frames) {
  const std::vector<std::int16_t> samples = file.Read(frames);
  if (samples.empty()) return 0;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, file.IsStereo() ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(samples[0])), file.SampleRate());
  return buffer;
}

class Voice {
 public:
  // The buffer stays with `Speakers`, so several voices can play one decoded effect at once.
  explicit Voice(ALuint effect) {
    alGenSources(1, &source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(effect));
  }
  explicit Voice(SoundFile music) : music_(std::move(music)) { alGenSources(1, &source_); }
  ~Voice() {
    // A stopped source counts its whole queue as played. Without this, `DropPlayedPieces` would
    // leave music buffers behind.
    alSourceStop(source_);
    if (music_) DropPlayedPieces();
    alDeleteSources(1, &source_);
  }
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void Change(const VoiceMix& mix) {
    mix_ = mix;
    alSourcef(source_, AL_GAIN, mix.gain);
    alSourcef(source_, AL_PITCH, mix.pitch);
    // OpenAL would repeat only the pieces still in the queue, so looping music is left to
    // `QueuePiece`, which rewinds the file.
    alSourcei(source_, AL_LOOPING, mix.loop && !music_);
    if (mix.paused) alSourcePause(source_);
    // This also starts a new voice or resumes a held one, without waiting for the next frame.
    Update();
  }

  // False once it has played to its end.
  bool Update() {
    if (mix_.paused) return true;
    if (music_) QueuePiece();
    const ALint state = Read(AL_SOURCE_STATE);
    if (state == AL_PLAYING) return true;
    // Music that stopped with a piece in its queue only ran dry.
    if (music_ ? Read(AL_BUFFERS_QUEUED) == 0 : state == AL_STOPPED) return false;
    // Reached by a voice that is new or was paused, and by music that ran dry and has a piece
    // again.
    alSourcePlay(source_);
    return true;
  }

 private:
  ALint Read(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
  }

  void DropPlayedPieces() {
    for (int played = Read(AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint piece = 0;
      alSourceUnqueueBuffers(source_, 1, &piece);
      alDeleteBuffers(1, &piece);
    }
  }

  void QueuePiece() {
    DropPlayedPieces();
    if (Read(AL_BUFFERS_QUEUED) >= kPiecesAhead) return;
    ALuint piece = DecodeToBuffer(*music_, kFramesPerPiece);
    // The end of the file gives no piece. Looping music goes on from the start in the same call;
    // otherwise nothing more is queued, and `Update` reports the end once the queue has drained.
    if (!piece && mix_.loop) {
      music_->Rewind();
      piece = DecodeToBuffer(*music_, kFramesPerPiece);
    }
    if (piece) alSourceQueueBuffers(source_, 1, &piece);
  }

  ALuint source_ = 0;
  std::optional<SoundFile> music_;
  VoiceMix mix_;
};

class Speakers final : public AudioOutput {
 public:
  Speakers(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcMakeContextCurrent(context);
  }

  ~Speakers() override {
    // The order matters: OpenAL does not delete a buffer that a source still uses, and both kinds
    // have to go while the context is current.
    voices_.clear();
    for (const auto& [name, buffer] : effects_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  void Start(VoiceId voice, const AudioClip& clip, const VoiceMix& mix) override {
    if (IsMusic(clip)) {
      if (SoundFile file(clip); file) voices_.try_emplace(voice, std::move(file));
    } else if (voices_.size() < kMaxEffectVoices) {
      if (const ALuint buffer = Effect(clip)) voices_.try_emplace(voice, buffer);
    }
    // Finds nothing to change when no voice was made, because the file was unusable or the limit
    // was reached.
    Change(voice, mix);
  }

  void Change(VoiceId voice, const VoiceMix& mix) override {
    if (const auto found = voices_.find(voice); found != voices_.end()) found->second.Change(mix);
  }

  void Stop(VoiceId voice) override { voices_.erase(voice); }

  void Update() override {
    for (auto voice = voices_.begin(); voice != voices_.end();) {
      voice = voice->second.Update() ? std::next(voice) : voices_.erase(voice);
    }
  }

 private:
  ALuint Effect(const AudioClip& clip) {
    const auto [entry, isNew] = effects_.try_emplace(clip.Name(), 0);
    // A file that cannot be decoded keeps its 0 here, so it is not opened again each time the
    // effect is asked for.
    if (isNew) {
      if (SoundFile file(clip); file) entry->second = DecodeToBuffer(file, file.FrameCount());
    }
    return entry->second;
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::map<std::string, ALuint> effects_;
  std::map<VoiceId, Voice> voices_;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSpeakers() {
  const QuietProbe quiet;
  if (ALCdevice* device = alcOpenDevice(nullptr)) {
    // `Speakers` takes over the device and the context. Without a context, the device has to be
    // closed here.
    if (ALCcontext* context = alcCreateContext(device, nullptr)) return std::make_unique<Speakers>(device, context);
    alcCloseDevice(device);
  }
  return std::make_unique<SilentOutput>();
}

}  // namespace dusk
