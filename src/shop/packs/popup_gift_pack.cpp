/*
 * Fills the labels from the pack offer and starts the timed reveal of the frames. Init sets the
 * fifth icon and then opens the popup.
 */
#include "shop/packs/popup_gift_pack.h"

#include "match/game_manager.h"
#include "screens/ui_manager.h"
#include "shop/packs/form_pack_iap.h"

namespace dusk {
namespace {

constexpr float kFirstGiftSeconds = 0.2f;
constexpr float kNextGiftSeconds = 0.1f;

}  // namespace

void PopupGiftPack::Init(bool isCapsule) {
  iconGiftCapsule->SetActive(isCapsule);
  iconGiftDMG->SetActive(!isCapsule);
  Open();
}

void PopupGiftPack::Open() {
  // Stops a reveal still running, so that the new one starts with its frames hidden.
  Cover(lst_ImgFrame);
  PopupBase::Open();
  // Without a UI manager the offer comes from the game manager.
  const auto offer = UIManager::instance ? UIManager::instance->formPackIAP : GameManager::instance->formPackIAP;
  offer->WriteGifts(lst_TextGift);
  StartRoutine(Reveal(lst_ImgFrame, kFirstGiftSeconds, kNextGiftSeconds));
}

void PopupGiftPack::Close() {
  Cover(lst_ImgFrame);
  isPackSpecial = false;
  PopupBase::Close();
}

}  // namespace dusk
