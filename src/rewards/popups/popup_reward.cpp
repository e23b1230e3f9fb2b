/*
 * Shows an amount of coins, without paying it, in one cycle: the end of the On animation allows
 * the tap and starts the timer, either of these starts Off, and the end of Off hides the popup.
 */
#include "rewards/popups/popup_reward.h"

#include "core/sound/sound_manager.h"
#include "engine/anim/tween_animation.h"
#include "engine/ui/text.h"
#include "rewards/reward_item.h"

namespace dusk {

void PopupReward::Open(int coins) {
  coin = coins;
  OfferTap(false);
  txtNumberCoin->text = GainText(coin);
  Self()->SetActive(true);
  SoundManager::PlaySound(myAudio);
  TweenAnimation::RestartById(form, kOn);
}

void PopupReward::_DoneFormOn() {
  OfferTap(true);
  After(timeToLive, [this] { AutoOff(); });
}

void PopupReward::_DoneFormOff() { Self()->SetActive(false); }

void PopupReward::_TapToContinueClick() {
  // Otherwise the timer would start the leaving animation a second time.
  CancelInvoke();
  AutoOff();
}

void PopupReward::AutoOff() {
  // A further tap while the popup leaves would restart that animation.
  OfferTap(false);
  TweenAnimation::RestartById(form, kOff);
}

void PopupReward::OfferTap(bool offered) {
  objTextTapToContinue->SetActive(offered);
  objButtonTapToContinue->SetActive(offered);
}

}  // namespace dusk
