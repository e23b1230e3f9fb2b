/*
 * Requests the video only while its cooldown is not running. The label changes only in Draw, so a
 * moving countdown needs repeated calls.
 */
#include "shop/resting_video.h"

#include "engine/ui/text.h"
#include "services/ks_interface.h"

namespace dusk {

void RestingVideo::Watch() const {
  if (!cooldown.IsRunning()) KS_Interface::Current->ShowVideoAd(rewardId);
}

void RestingVideo::Draw(std::string (*clockText)(int seconds)) {
  cooldown.Expire();
  panel->SetActive(cooldown.IsRunning());
  if (cooldown.IsRunning()) label->text = clockText(cooldown.SecondsLeft());
}

}  // namespace dusk
