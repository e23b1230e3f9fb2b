// The new-day handler, which acts once at each start of the menu. On a new day of the tamper-resistant clock it starts
// the daily tasks over and pays the VIP benefits; on the same day it marks the tasks that the last match completed.
#pragma once

#include "engine/scene/component.h"

namespace dusk {

class DailyrewardData;
class FormDailyReward;
class FormVIP;
class PopupGift;

class TimeDaily : public Component {
 public:
  // The profile must have started, and the VIP pages must be loaded.
  void Start() override;
  // Pays the summed benefits and shows them.
  void OpenGiftDaily();

  Ref<FormDailyReward> formDaily;
  Ref<FormVIP> formVip;
  Ref<PopupGift> popupGift;
  Ref<DailyrewardData> dailyData;
  int goldadd = 0, beansadd = 0, gemsadd = 0;

 private:
  void ContinueDay();
  void BeginDay();
};

}  // namespace dusk
