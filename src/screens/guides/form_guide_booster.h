// Opens when the player ticks a booster and has none: it offers one for a video, or the way to the shop.
#pragma once

#include "screens/popup_base.h"

namespace dusk {

class FormGuideBooster : public PopupBase {
 public:
  void WatchVideoToEarnBooster();
  void GotoShop();

  int idBooster = 1;  // A PopupLevel::Booster.
};

}  // namespace dusk
