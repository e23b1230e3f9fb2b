/*
 * Opens on one of two lists, the day's benefits or a claim, as isGiftDaily says, so the caller has
 * to set that flag and a claim's amounts before Open reads them.
 */
#include "rewards/popups/popup_gift.h"

#include "engine/data/text_case.h"
#include "engine/ui/text.h"
#include "profile/text/tr.h"
#include "rewards/reward_item.h"
#include "rewards/reward_sounds.h"
#include "screens/ui_manager.h"

namespace dusk {

void PopupGift::Open() {
  PopupBase::Open();
  PlayGiftSound();
  SetListGift();
}

void PopupGift::Close() {
  UIManager::ClickIfInMenu();
  PopupBase::Close();
}

void PopupGift::SetListGift() {
  SetTitle();
  objDailyList->SetActive(isGiftDaily);
  objList->SetActive(!isGiftDaily);
  if (!isGiftDaily) SetTextList();
}

void PopupGift::SetTitle() {
  txtTitle->text = ToUpper(isGiftDaily ? Tr(Phrase("rewards.daily_gifts")) : Tr(Key::Congratulations));
}

void PopupGift::SetTextList() {
  // In the order of lstTextList, so giftKC, the gems, goes to label 0.
  const std::array amounts{giftKC, giftCoins, giftBeans};
  for (size_t i = 0; i < amounts.size(); ++i) lstTextList[i]->text = GainText(amounts[i]);
}

}  // namespace dusk
