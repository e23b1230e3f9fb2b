/*
 * Shows the teammate chosen by id and holds the button back for 1.2 s, so that the popup is not
 * dismissed by it at once.
 */
#include "rewards/popups/form_gift_teammate.h"

#include "engine/ui/button.h"
#include "match/tutorial/form_tut.h"
#include "screens/ui_manager.h"
#include "shop/purchase.h"

namespace dusk {
namespace {

constexpr float kButtonDelaySeconds = 1.2f;

}  // namespace

void FormGiftTeammate::Init(int teammate) {
  id = teammate;
  Open();
}

void FormGiftTeammate::Open() {
  ShowTeammate();
  PopupBase::Open();
  StartRoutine(ShowButtonLater());
}

void FormGiftTeammate::Close() {
  // Hidden again for the next opening, which counts on it being off while it waits.
  btn_Ok->Self()->SetActive(false);
  if (CapsuleLesson::step == CapsuleLesson::kLeaveCapsules) UIManager::instance->formTut->Open();
  PopupBase::Close();
}

void FormGiftTeammate::ShowTeammate() {
  // An id outside the list changes nothing, so whatever was shown before stays.
  if (id >= 0 && id < std::ssize(lstTeamate)) ShowOnly(lstTeamate, id);
}

Routine FormGiftTeammate::ShowButtonLater() {
  co_await Seconds(kButtonDelaySeconds);
  btn_Ok->Self()->SetActive(true);
}

}  // namespace dusk
