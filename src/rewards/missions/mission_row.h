// The card of one daily task or achievement.
#pragma once

#include <array>

#include "engine/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace dusk {

class Button;
class Image;
class Text;

class MissionRow : public Component {
 public:
  enum class State { Open, Claimable, Claimed };

  struct Look {
    Sprite card;
    Color text;
  };

  static State StateOf(int revealed, int claimed);

  void Show(std::string description, State state);
  void ShowReward(bool isCoins, std::string amount);
  void ShowProgress(int progress, int target);

  std::array<Look, 3> looks;  // By state.
  Sprite sprCoinGift, sprGemGift;
  Ref<Image> card, icon;
  Ref<Text> txtInfor, txtAmount;
  Ref<Image> progressBar;  // Only a task has these two.
  Ref<Text> txtProgress;
  // One of the three shows.
  Ref<Object> objOpen, objClaim, objDone;
};

}  // namespace dusk
