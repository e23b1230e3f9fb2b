/*
 * Takes a cell from waiting unseen through fading in and fading out to inactive, where Init, Off
 * and Close first drop the timer and the fade still running.
 */
#include "rewards/popups/popup_gift_reward.h"

#include "core/sound/sound_manager.h"
#include "engine/anim/tween_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/reward_item.h"

namespace dusk {

void PopupGiftReward::Init(Sprite picture, int number, float timeDelay) {
  // Has to come before the new timer is set, or it would cancel that one too.
  Interrupt();
  canvasGroup->alpha = 0;
  icon->sprite = std::move(picture);
  txtNumber->text = GainText(number);
  Self()->SetActive(true);
  After(timeDelay, [this] { Open(); });
}

void PopupGiftReward::Open() {
  SoundManager::PlaySound(myAudio);
  fade_ = FadeTo(canvasGroup, 1, durationScale);
  // The animation takes as long as the fade, so the two end together.
  popup->seconds = durationScale;
  popup->Restart();
}

void PopupGiftReward::Off(float duration) {
  // Also cancels an Open still to come, which would bring the cell back while the list leaves.
  Interrupt();
  fade_ = FadeTo(canvasGroup, 0, duration);
  After(duration, [this] { Close(); });
}

void PopupGiftReward::Close() {
  Interrupt();
  Self()->SetActive(false);
}

void PopupGiftReward::Interrupt() {
  CancelInvoke();
  fade_.Kill();
}

}  // namespace dusk
