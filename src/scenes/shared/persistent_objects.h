// The objects without looks that the scenes have in common, filled from the game's data.
#pragma once

#include "engine/scene/ref.h"

namespace dusk {

class ListSound;
class ListVoice;
class SoundEffectEnemy;
class SoundOnMenu;
class SoundUI;
class VoiceEnemy;

// Add these two before anything else, so that they wake and start first. Where an earlier scene's copy lives on, the
// new one removes itself: reach them through their `instance`.
void AddLocalizeManager();
void AddProfile();

// Each bank is an object with an audio source of its own.
Ref<SoundOnMenu> AddSoundOnMenu();
Ref<SoundUI> AddSoundUI();
Ref<ListSound> AddListSound();
Ref<ListVoice> AddListVoice();
Ref<SoundEffectEnemy> AddSoundEffectEnemy();
Ref<VoiceEnemy> AddVoiceEnemy();

}  // namespace dusk
