#include "screens/popup_base.h"

namespace dusk {

void PopupBase::Open() {
  Self()->SetActive(true);
  isOpened = true;
}

void PopupBase::Close() {
  isOpened = false;
  Self()->SetActive(false);
}

void PopupBase::Answer(bool isYes) {
  // A copy, as the callback may set another.
  if (const OnAnswer answer = onAnswer) answer(isYes);
  Close();
}

}  // namespace dusk
