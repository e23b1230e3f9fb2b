// The popup that shows the coins of the video offered after a win. It leaves on a tap, or by itself.
#pragma once

#include "engine/scene/object.h"

namespace dusk {

class AudioSource;
class Text;

class PopupReward : public Component {
 public:
  // The ids of the two animations on `form`. The scene has them end in `_DoneFormOn` and `_DoneFormOff`.
  static constexpr char kOn[] = "On";
  static constexpr char kOff[] = "Off";

  virtual void Open(int coins);
  virtual void _DoneFormOn();
  virtual void _DoneFormOff();
  virtual void _TapToContinueClick();

  Ref<Object> form;
  Ref<Object> objTextTapToContinue, objButtonTapToContinue;
  Ref<Text> txtNumberCoin;
  float timeToLive = 2;
  int coin = 0;
  Ref<AudioSource> myAudio;

 private:
  void AutoOff();
  void OfferTap(bool offered);
};

}  // namespace dusk
