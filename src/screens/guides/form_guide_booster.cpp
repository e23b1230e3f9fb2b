/*
 * Answers the two buttons of the booster offer: one plays a reward video, the other opens the shop
 * on its boosters page and closes the popup.
 */
#include "screens/guides/form_guide_booster.h"

#include "screens/form_tab.h"
#include "screens/ui_manager.h"
#include "services/ks_interface.h"
#include "services/reward_ids.h"

namespace dusk {

void FormGuideBooster::WatchVideoToEarnBooster() { KS_Interface::Current->ShowVideoAd(reward::kBooster); }

void FormGuideBooster::GotoShop() {
  UIManager::instance->formTab->OpenShop(FormTab::kBoostersTab);
  Close();
}

}  // namespace dusk
