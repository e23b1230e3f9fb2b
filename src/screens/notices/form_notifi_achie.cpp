/*
 * Slides a notice in and closes it by itself after four seconds.
 */
#include "screens/notices/form_notifi_achie.h"

#include "engine/ui/panel_mover.h"

namespace dusk {
namespace {

constexpr float kShownSeconds = 4;

}  // namespace

void FormNotifiAchie::Open() {
  FormBase::Open();
  geAnim->MoveIn(PanelMover::Reach::SelfAndChildren);
  // Old timers go before the new one is set, so a reopened notice gets its full time.
  CancelInvoke();
  After(kShownSeconds, [this] { Close(); });
}

void FormNotifiAchie::Close() {
  geAnim->MoveOut(PanelMover::Reach::SelfAndChildren);
  FormBase::Close();
}

}  // namespace dusk
