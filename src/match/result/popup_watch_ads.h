// After a win, offers a random share of the payout on top for watching a video.
#pragma once

#include "engine/scene/object.h"

namespace dusk {

class PopupReward;
class TweenAnimation;

class PopupWatchAds : public Component {
 public:
  virtual void Open(int payout);
  // Pays the bonus, once however often its video is reported: answers whether it paid now.
  virtual bool WatchAdsSuccessful();
  // The end of the entrance, which brings the buttons.
  virtual void _DoneOnBG() { ShowButtons(true); }
  virtual void _WatchAdsClick();
  virtual void _CloseClick() { Self()->SetActive(false); }

  Ref<PopupReward> popupReward;
  float minPercent = 0, maxPercent = 0;
  Ref<TweenAnimation> BG;
  Ref<Object> objTextNoThanks, objButtonWatchAds, objButtonClose;
  int coin = 0;
  bool isPaid = false;  // The video has been watched, and the bonus paid.

 private:
  void ShowButtons(bool shown);
};

}  // namespace dusk
