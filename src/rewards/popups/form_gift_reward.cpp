/*
 * Fills the popup with one reward and reveals it in steps. Show sets idGift and the text before it
 * calls Open, which picks the picture by idGift. Reveal starts the frame's animation, plays a
 * sound after 0.3 s and offers the button at 0.7 s.
 */
#include "rewards/popups/form_gift_reward.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "engine/anim/tween_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/form_tab.h"
#include "screens/ui_manager.h"

namespace dusk {
namespace {

constexpr float kLandingSeconds = 0.3f;
constexpr float kAdmiringSeconds = 0.4f;

}  // namespace

void FormGiftReward::Show(RewardItem reward) {
  // The place in kGifts is the gift's id: Gold is third and gives 2, which is kCoins. A kind that
  // is not listed gives 5, one past the last id, so capsules must not be passed.
  Show(static_cast<int>(std::ranges::find(kGifts, reward.Type) - kGifts.begin()), reward.Number);
}

void FormGiftReward::Show(int gift, int amount) {
  idGift = gift;
  txt_Gift->text = GainText(amount);
  Open();
}

void FormGiftReward::Open() {
  img_Gift->sprite = lst_SprGift.at(idGift);
  PopupBase::Open();
  // A reveal still running from an earlier opening would bring up the button too soon.
  StopAllRoutines();
  StartRoutine(Reveal());
}

void FormGiftReward::Close() {
  // Frame and button are hidden here so that the next opening starts without them.
  frame->Self()->SetActive(false);
  obj_btnOk->SetActive(false);
  const auto menu = UIManager::instance;
  if (menu && menu->formGiftDay->IsActiveInHierarchy()) menu->formTab->OnClickBack();
  PopupBase::Close();
}

void FormGiftReward::ActiveFrame() {
  frame->Self()->SetActive(true);
  frame->Restart();
}

Routine FormGiftReward::Reveal() {
  ActiveFrame();
  co_await Seconds(kLandingSeconds);
  SoundManager::PlaySoundNew(audioSource, lst_AudioClip.at(0));
  co_await Seconds(kAdmiringSeconds);
  obj_btnOk->SetActive(true);
  SoundManager::PlaySoundNew(audioSource, lst_AudioClip.at(1));
}

}  // namespace dusk
