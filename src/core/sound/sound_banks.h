// The components that hold the game's clips. Each has one audio source, so a new sound cuts off its previous one.
#pragma once

#include <string_view>

#include "core/scene/singleton.h"
#include "core/sound/clip_bank.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_source.h"

namespace dusk {

// The menu's interface sounds.
class SoundOnMenu : public model::Singleton<SoundOnMenu> {
 public:
  static constexpr std::string_view kTypeName = "SoundOnMenu";
  enum Clip { kPopup, kMarkerDown, kMarkerUp, kClick, kClaim, kPurchase, kRefuse, kLevelBought, kGift };

  void PlaySound(const AudioClip& clip) { SoundManager::PlaySoundNew(Self()->Get<AudioSource>(), clip); }
  void PlayListSoundUi(int index) { PlaySound(lstSoundUI[index]); }

  ClipBank lstSoundUI;
};

// The battle's interface sounds.
class SoundUI : public Component {
 public:
  enum Clip { kRefuse, kPopup, kClick, kCountTick, kPickup, kCoin, kCoinReward, kClaim };

  void PlaySound(const AudioClip& clip) { SoundManager::PlaySoundNew(Self()->Get<AudioSource>(), clip); }
  void PlayListSoundUi(int index) { PlaySound(lstSoundUI[index]); }

  ClipBank lstSoundUI;
};

// The hero's sounds and the match's jingles.
class ListSound : public model::Singleton<ListSound> {
 public:
  static constexpr std::string_view kTypeName = "ListSound";

  // A missing clip leaves the sound that is playing alone.
  void playSound(const AudioClip& clip) {
    if (clip) SoundManager::PlaySoundNew(audioSource, clip);
  }

  Ref<AudioSource> audioSource;
  ClipBank Tu_KidTarok;                     // Wind-ups.
  ClipBank Skill_KidTarok, skill_newTarok;  // Skills, by the hero's family.
  ClipBank soundHit;
  ClipBank soundUI;
  ClipBank lst_SoundRentarok;
  AudioClip tele;
};

// The hero's voice. Morrin and Oltar have banks of their own for wind-ups and skills.
class ListVoice : public model::Singleton<ListVoice> {
 public:
  static constexpr std::string_view kTypeName = "ListVoice";

  // A missing clip leaves the voice that is playing alone.
  void playSound(const AudioClip& clip) {
    if (clip) SoundManager::PlaySoundNew(audioSource, clip);
  }

  Ref<AudioSource> audioSource;
  ClipBank voice_Tu, voice_tuMorrin;
  ClipBank voice_Skill, voice_morrin;
  ClipBank voice_hit;
};

class SoundEffectEnemy : public Component {
 public:
  void PlaySound(int index) { SoundManager::PlaySoundNew(Self()->Get<AudioSource>(), clips[index]); }

  ClipBank clips;
};

class VoiceEnemy : public Component {
 public:
  void PlaySound(int index) { SoundManager::PlaySoundNew(Self()->Get<AudioSource>(), lstvoice[index]); }

  ClipBank lstvoice;
};

}  // namespace dusk
