// The popup that lists the gems, coins and beans of a VIP claim, or of the day's VIP benefits.
#pragma once

#include <array>

#include "screens/popup_base.h"

namespace dusk {

class PopupGift : public PopupBase {
 public:
  void Open() override;
  void Close() override;

  bool isGiftDaily = false;
  Ref<Text> txtTitle;

  // The day's benefits: the caller writes the labels of coins, beans and gems.
  Ref<Object> objDailyList;
  std::array<Ref<Text>, 3> lstTextGift;

  // A claim: the caller sets the amounts.
  int giftCoins = 0, giftKC = 0, giftBeans = 0;
  Ref<Object> objList;
  std::array<Ref<Text>, 3> lstTextList;  // Gems, coins, beans.

 private:
  void SetListGift();
  void SetTitle();
  void SetTextList();
};

}  // namespace dusk
