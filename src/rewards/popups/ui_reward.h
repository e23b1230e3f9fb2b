// The popup that presents a list of rewards: it grows open, drops in one cell after another, and then offers OK.
#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/render/sprite.h"
#include "rewards/reward_item.h"

namespace dusk {

class AudioSource;
class Button;
class Layout;
class PopupGiftReward;

class UIReward : public Component {
 public:
  // Replaces whatever it was showing. Rewards beyond the last cell are not shown.
  virtual void Init(std::vector<RewardItem> rewards);
  virtual void Close();
  virtual void _OKClick();

  float timeDelaySpawn = 0.3f;
  Ref<Object> popup;
  Ref<Button> btnOk;
  Ref<Layout> grid;
  std::vector<Ref<PopupGiftReward>> lstGiftReward;
  std::vector<Sprite> lstIconReward;  // By `RewardType`.
  std::vector<RewardItem> lstReward;
  Ref<AudioSource> openAudioSource;

 private:
  Tween ResizeFrame(float height, float seconds);

  Tween resize_;
};

}  // namespace dusk
