/*
 * Draws one gift box and handles clicks on it. The look follows from `number`, `numberMax` and
 * `isOpened`, which `Open` refreshes before it draws. A click is passed to the parent panel with
 * the box's `Id`: the panel pays a ready box and previews one that is not reached yet, and
 * `GiftVideo` fills the row of that preview.
 */
#include "rewards/videos/gift_box_watch_ads.h"

#include "engine/anim/tween_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "profile/config_manager.h"
#include "rewards/videos/ui_watch_video_get_gift.h"
#include "screens/ui_manager.h"

namespace dusk {

void GiftBoxWatchAds::Open(int numberCurrent) {
  number = numberCurrent;
  CheckOpened();
  Draw();
}

void GiftBoxWatchAds::CheckOpened() { isOpened = ConfigManager::instance->IsBoxOpen(Id - 1); }

void GiftBoxWatchAds::_Click() {
  UIManager::ClickIfInMenu();
  if (number < numberMax) return myParent->ShowReward(Id);
  if (isOpened) return;
  // Marked and drawn before `GetReward`, which may end the round and call `Open` on this box
  // again. Done afterwards, this would overwrite the new round's state.
  isOpened = true;
  Draw();
  myParent->GetReward(Id);
}

void GiftBoxWatchAds::Draw() {
  SetAnimation();
  SetSpriteBox();
  SetTextBox();
}

void GiftBoxWatchAds::SetAnimation() {
  animation->Rewind();
  if (IsReady()) TweenAnimation::RestartById(Self(), kOpenAnimation);
}

void GiftBoxWatchAds::SetSpriteBox() {
  const bool isReached = number >= numberMax;
  const bool isEmptied = isReached && isOpened;
  myImage->sprite = arrSpriteBox[isReached];
  myImage->SetNativeSize();
  myImage->Self()->SetActive(!isEmptied);
  imgInfor->Self()->SetActive(!isReached);
  objNotify->SetActive(IsReady());
  objTick->SetActive(isEmptied);
}

void GiftBoxWatchAds::SetTextBox() {
  // Surplus videos are not shown: 14 toward a box of 10 reads 10/10.
  txtNumber->text = std::to_string(std::clamp(number, 0, numberMax)) + '/' + std::to_string(numberMax);
}

void GiftVideo::Init(std::vector<RewardItem> gifts, bool isActive) {
  Self()->SetActive(isActive);
  if (!isActive) return;
  if (animation) animation->Restart();
  lstGift = std::move(gifts);
  for (size_t i = 0; i < std::min({lstGift.size(), arrIcon.size(), arrText.size()}); ++i) {
    // The type is the index, so one without a sprite throws here.
    arrIcon[i]->sprite = arrSpriteIcon.at(static_cast<size_t>(lstGift[i].Type));
    arrText[i]->text = GainText(lstGift[i].Number);
  }
}

}  // namespace dusk
