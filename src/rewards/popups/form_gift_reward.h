// The popup that announces one reward. Like every reward popup it pays nothing: whoever opens it has paid.
#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "rewards/reward_item.h"
#include "screens/popup_base.h"

namespace dusk {

class AudioSource;
class Image;
class TweenAnimation;

class FormGiftReward : public PopupBase {
 public:
  // The values of `idGift`.
  enum GiftId : int { kHpBooster, kDmgBooster, kCoins, kGems, kBeans };
  // What each of them stands for.
  static constexpr std::array kGifts{RewardType::BoosterHP, RewardType::BoosterDMG, RewardType::Gold, RewardType::Gem,
                                     RewardType::Bean};

  // Fills the popup and opens it. It has no picture for capsules.
  void Show(RewardItem reward);
  void Show(int gift, int amount);
  void Open() override;
  // The seven-day gift panel closes with it.
  void Close() override;
  void ActiveFrame();

  int idGift = kCoins;
  std::vector<Sprite> lst_SprGift;
  Ref<Image> img_Gift;
  Ref<Text> txt_Gift;
  Ref<Object> obj_btnOk;
  Ref<AudioSource> audioSource;
  std::vector<AudioClip> lst_AudioClip;  // As the prize lands, and as the button shows.
  Ref<TweenAnimation> frame;

 private:
  Routine Reveal();
};

}  // namespace dusk
