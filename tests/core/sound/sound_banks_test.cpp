/*
 * Counts the sounds that reach the engine's audio seam to check when the banks and the separate
 * music player start a clip. The sound switch is static and shared by the banks, so the fixture
 * sets it before and after a test.
 */
#include "core/sound/sound_banks.h"

#include "core/sound/audio_managers.h"
#include "scenes/shared/persistent_objects.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

class SoundTest : public EngineTest {
 protected:
  SoundTest() { SoundManager::isSound = true; }
  // The static switch outlives the engine, so a test that leaves it off would silence the next
  // one.
  ~SoundTest() override { SoundManager::isSound = true; }

  int SoundsStarted() { return static_cast<int>(engine.Seams().audio.played.size()); }
};

TEST_F(SoundTest, EveryBankPlaysUnlessSoundIsOff) {
  // The count adds up over both rounds, so the silent round comes first: 0 sounds, then one from
  // each of the six banks.
  for (const bool on : {false, true}) {
    SoundManager::isSound = on;
    AddSoundOnMenu()->PlayListSoundUi(SoundOnMenu::kGift);
    AddSoundUI()->PlayListSoundUi(SoundUI::kClaim);
    AddSoundEffectEnemy()->PlaySound(0);
    AddVoiceEnemy()->PlaySound(0);
    const auto sounds = AddListSound();
    sounds->playSound(sounds->tele);
    const auto voices = AddListVoice();
    voices->playSound(voices->voice_hit[0]);
    EXPECT_EQ(SoundsStarted(), on ? 6 : 0);
  }
}

TEST_F(SoundTest, OnlyANewClipCutsOffTheOneThatPlays) {
  const auto bank = AddListSound();
  bank->playSound(bank->soundUI[0]);
  // The source already plays this clip, so the call starts nothing and the count stays at 1.
  SoundManager::PlaySound(bank->audioSource);
  bank->playSound(bank->soundUI[99]);
  // Takes the logged error, which would otherwise fail the test; the missing clip has not stopped
  // the one that plays.
  EXPECT_TRUE(ClaimError("no clip 99"));
  EXPECT_TRUE(bank->audioSource->IsPlaying());
  EXPECT_EQ(SoundsStarted(), 1);

  // Through the bank, even the same clip starts afresh.
  bank->playSound(bank->soundUI[0]);
  EXPECT_EQ(SoundsStarted(), 2);
}

TEST_F(SoundTest, ASceneWithoutABankIsSilent) {
  const auto bank = ListSound::Instance();
  bank->playSound(bank->soundHit[0]);
  EXPECT_EQ(bank->Self()->name, "(singleton) ListSound");
  EXPECT_EQ(SoundsStarted(), 0);
}

TEST_F(SoundTest, TheSeparatePlayerKeepsItsOwnSwitches) {
  const auto player = Object::Create("Player")->Add<AudioManagers>();
  player->music = player->Self()->Add<AudioSource>();
  player->PlayMusic("sound/victory");
  // Asking for the music that already plays does not start it again. With music off, the next
  // track is not started either, so one sound is counted.
  player->PlayMusic("sound/victory");
  player->SetOnOffMusic(false);
  player->PlayMusic("sound/defeat");
  EXPECT_EQ(SoundsStarted(), 1);
  EXPECT_TRUE(player->CheckSound());
}

}  // namespace
}  // namespace dusk
