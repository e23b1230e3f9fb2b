/*
 * Opens a page of missions and pays its claims, in the menu as well as in a match. Whether
 * UIManager::instance exists tells the two apart: the menu announces a claim with the gift popup,
 * a match with GameManager's message. The pages save a claim first and call PayClaim after that.
 */
#include "rewards/missions/mission_page.h"

#include "engine/ui/image.h"
#include "match/game_manager.h"
#include "rewards/missions/mission_row.h"
#include "rewards/missions/ui_mission.h"
#include "rewards/opening_hold.h"
#include "rewards/popups/form_gift_reward.h"
#include "rewards/reward_item.h"
#include "rewards/reward_sounds.h"
#include "screens/form_tab.h"
#include "screens/popup_infor.h"
#include "screens/ui_manager.h"

namespace dusk {

void MissionPage::Open() {
  FormBase::Open();
  if (UIManager::instance) HoldMenuWhileOpening(*this, true);
}

// Expects the menu to exist, unlike Open and PayClaim.
void MissionPage::ClosePanel() {
  const auto menu = UIManager::instance;
  if (!menu->img_HideTabs->Self()->IsActive()) menu->formTab->OnClickBack();
}

// Rows are looked up, not created, so the list needs a child for every entry.
Ref<MissionRow> MissionPage::RowAt(int position) const { return lstItems->Child(position)->Get<MissionRow>(); }

void MissionPage::PayClaim(int amount, bool isCoins) {
  PlayClaimSound();
  const RewardItem reward{isCoins ? RewardType::Gold : RewardType::Gem, amount};
  reward.PayAndReport("Mission");
  if (const auto menu = UIManager::instance) {
    menu->formGiftReward->Show(reward);
  } else {
    const auto message = GameManager::instance->popupInfor;
    message->isSuccess = true;
    message->Open();
  }
  if (myParent) myParent->SetNotify();
}

}  // namespace dusk
