/*
 * Shows the rewards that a batch left in the capsule screen's two lists, uncovering them one after
 * another. Open fills one slot per listed reward and Close empties the lists, so that the next
 * batch does not add to old entries. The rewards were paid when they were listed, so dropping the
 * lists costs the player nothing.
 */
#include "shop/capsules/popup_gift_capsule.h"

#include "core/util/format.h"
#include "engine/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/reward_item.h"
#include "services/ks_interface.h"
#include "shop/capsules/form_capsules.h"

namespace dusk {
namespace {

constexpr float kFirstGiftSeconds = 0.15f;
constexpr float kNextGiftSeconds = 0.12f;

}  // namespace

void PopupGiftCapsule::Open() {
  PopupBase::Open();
  const std::vector<int>& kinds = formCapsules->lst_RewardTenCapsules;
  if (kinds.size() > lst_Gifts.size() || !Self()->IsActiveInHierarchy()) {
    KS_Interface::Current->LogEventCustom("exception failed open capsule");
    Log::Error("The {} rewards of a batch of capsules cannot be shown", kinds.size());
    // This empties `kinds` too, as it refers to the same list. The code below then hides every
    // slot and goes straight to the OK button.
    ClearLists();
  }
  // Teammates are not listed, so a batch can fill fewer slots than there are. With 3 rewards,
  // slots 0 to 2 stay and the rest are hidden.
  for (std::size_t i = 0; i < lst_Gifts.size(); ++i) lst_Gifts[i]->Parent()->SetActive(i < kinds.size());
  if (kinds.empty()) return buttonOk->SetActive(true);

  for (std::size_t i = 0; i < kinds.size(); ++i) {
    lst_ImgGift[i]->sprite = lst_SprGift.at(kinds[i]);
    lst_ImgGift[i]->SetNativeSize();
    lst_txtGifts[i]->text = GainText(formCapsules->lst_ValueReward.at(i));
  }
  StartRoutine(Reveal({lst_Gifts.begin(), lst_Gifts.begin() + std::ssize(kinds)}, kFirstGiftSeconds, kNextGiftSeconds));
}

void PopupGiftCapsule::Close() {
  ClearLists();
  Cover(lst_Gifts);
  PopupBase::Close();
}

void PopupGiftCapsule::ClearLists() {
  formCapsules->lst_RewardTenCapsules.clear();
  formCapsules->lst_ValueReward.clear();
}

}  // namespace dusk
