// The menu's show after a hero pack is bought: the hero transforms through every level gained.
#pragma once

#include <vector>

#include "core/sound/clip_bank.h"
#include "engine/scene/object.h"
#include "profile/hero.h"

namespace dusk {

class AnimAtionHero;
class Text;

class UIBoughtHeroPack : public Component {
 public:
  // The levels are those that the labels show.
  void Init(Hero bought, int lvlFirst, int lvlLast);
  void Open() { Self()->SetActive(true); }
  void Close() { Self()->SetActive(false); }
  void _OkClick();

  float timeDelayOpen = 1, timeDelayTransform = 1, timeDelaySetInformation = 1;  // seconds
  // All of these by hero.
  ClipBank lstVoiceClip, lstTransformClip, lstSetInformationClip, lstVoiceDoneTransformClip;
  std::vector<Ref<Object>> lstObjectHero;
  std::vector<Ref<AnimAtionHero>> lstHeroAnimation;
  Ref<Text> txtLevel, txtPower;
  Ref<Object> btnOK;

 private:
  int Position() const { return static_cast<int>(hero_) - 1; }
  Routine Show(int lvlFirst, int lvlLast);
  void ShowLevel(int level);
  void SetAudioVoiceHero() { Play(lstVoiceClip); }
  void SetAudioTransform() { Play(lstTransformClip); }
  void SetAudioInformation() { Play(lstSetInformationClip); }
  void SetAudioVoiceHeroDoneTransform() { Play(lstVoiceDoneTransformClip); }
  void Play(const ClipBank& clips);

  Hero hero_ = Hero::Tarok;
};

}  // namespace dusk
