/*
 * Puts the holds on at once and lifts them from a timer started on the opening screen.
 */
#include "rewards/opening_hold.h"

#include "screens/home/form_home.h"
#include "screens/ui_manager.h"

namespace dusk {

void HoldMenuWhileOpening(FormBase& screen, bool shieldsTopBar, float seconds) {
  const auto menu = UIManager::instance;
  menu->ShieldTopBar(shieldsTopBar);
  menu->formHome->BlockTouches(true);
  screen.After(seconds, [menu, &screen] {
    // Only a screen that is still open is unblocked; home and the top bar are released either way.
    if (screen.isOpened) screen.BlockTouches(false);
    menu->ShieldTopBar(false);
    menu->formHome->BlockTouches(false);
  });
}

}  // namespace dusk
