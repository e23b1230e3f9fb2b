// One day's cell of the seven-day gift.
#pragma once

#include "engine/scene/object.h"

namespace dusk {

class RewardSystem;
class Text;

class ItemGift : public Component {
 public:
  // The amount of this cell in the present week.
  int Amount() const;
  // Grants the gift and announces it.
  void ClaimOn();
  // The cell's two looks.
  void Gifted();
  void ShowWaiting(bool isNext);
  // Tells on which day a gift that is still to come will be the player's.
  void OnClickOnDay();

  int id = 0;
  Ref<Text> txt_Status;
  Ref<Object> obj_frameBlack;  // Covers it once claimed.
  Ref<Object> eff_;            // Lights the next one.
  Ref<RewardSystem> rewardSys;
};

// Marks a day of the gift in a scene; it has no behaviour.
class DailyRewardDay : public Component {};

}  // namespace dusk
