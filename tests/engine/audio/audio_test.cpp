/*
 * Drives an AudioSource against a recording output that plays nothing. The source decides when a
 * sound is over, and the map of voices shows what the output was told to start, change and stop.
 */
#include "engine/audio/audio_source.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

struct Mixer : AudioOutput {
  void Start(VoiceId voice, const AudioClip&, const VoiceMix& mix) override { voices[voice] = mix; }
  // Changing a voice that was not started, or is already stopped, throws here.
  void Change(VoiceId voice, const VoiceMix& mix) override { voices.at(voice) = mix; }
  void Stop(VoiceId voice) override { voices.erase(voice); }

  std::map<VoiceId, VoiceMix> voices;
};

// A base, so that the mixer outlives the engine.
struct WithMixer {
  Mixer mixer;
};

class AudioTest : protected WithMixer, public EngineTest {
 protected:
  AudioTest() : EngineTest({.audio = &mixer}) { source->clip = "sound/victory"; }

  Ref<AudioSource> source = Object::Create("Speaker")->Add<AudioSource>();
};

TEST_F(AudioTest, ASoundLastsItsLengthOverItsPitchWhateverTheTimeScale) {
  // Pitch 2 halves the length. The five paused seconds do not count, so 0.1 s is left and the last
  // 0.2 s passes the end, all at time scale 0.
  const float seconds = source->clip.Length() / 2;
  ASSERT_GT(seconds, 0.2f);
  Time::SetScale(0);
  source->pitch = 2;
  source->Play();
  Play(seconds - 0.1f);
  source->Pause();
  Play(5);
  EXPECT_FALSE(source->IsPlaying());
  source->UnPause();
  Frames(1);
  EXPECT_TRUE(source->IsPlaying());
  Play(0.2f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, TheOutputFollowsTheSourceAndTheGamesPauses) {
  source->loop = true;
  source->Play();
  source->Play();
  source->PlayOneShot("sound/click", 0.5f);
  // The second Play replaced voice 1 with voice 2, while the one-shot got a voice of its own
  // beside it.
  EXPECT_EQ(mixer.voices, (decltype(mixer.voices){{2, {.loop = true}}, {3, {.gain = 0.5f}}}));

  source->mute = true;
  Play(30);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(mixer.voices[2].gain, 0);
  engine.SetPaused(true);
  EXPECT_TRUE(mixer.voices[2].paused);
  engine.SetPaused(false);
  EXPECT_FALSE(mixer.voices[2].paused);

  Time::SetFrozen(true);
  // Freezing pauses what was already sounding, but a sound started during the freeze is heard.
  source->PlayOneShot("sound/victory");
  Frames(1);
  EXPECT_TRUE(mixer.voices[2].paused);
  EXPECT_FALSE(mixer.voices.at(4).paused);

  // Deactivating the object stops its looping voice and its one-shot alike.
  source->Self()->SetActive(false);
  EXPECT_FALSE(mixer.voices.contains(2) || mixer.voices.contains(4));
}

TEST_F(AudioTest, AMissingClipIsAnErrorAndTheEmptyClipIsNot) {
  source->PlayOneShot({});
  source->PlayOneShot("sound/no_such_sound");
  EXPECT_TRUE(ClaimError("sound/no_such_sound"));
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace dusk
