// The popups that announce a reward. Each is built closed; a screen that wants its own builds another.
#pragma once

#include "engine/scene/object.h"

namespace dusk {

class FormGiftReward;
class FormGiftTeammate;
class PopupGift;
class PopupReward;
class UIReward;

Ref<FormGiftReward> BuildGiftReward(Ref<Object> parent);
Ref<FormGiftTeammate> BuildGiftTeammate(Ref<Object> parent);
Ref<PopupGift> BuildVipGift(Ref<Object> parent);
Ref<PopupReward> BuildCoinReward(Ref<Object> parent);
Ref<UIReward> BuildRewardList(Ref<Object> parent);

}  // namespace dusk
