/*
 * Gives a day's cell its reward, its look and its answer to a click. RewardSystem drives it:
 * CheckDaily calls ClaimOn on the cell that is due, then drawing gives each cell one of its two
 * looks. The doubling is read back from rewardSys.
 */
#include "rewards/daily/item_gift.h"

#include <array>

#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "profile/text/tr.h"
#include "profile/ui_constant.h"
#include "rewards/daily/reward_system.h"
#include "rewards/popups/form_gift_reward.h"
#include "rewards/reward_item.h"
#include "screens/popup_infor.h"
#include "screens/ui_manager.h"

namespace dusk {
namespace {

constexpr std::array<RewardItem, RewardSystem::kDays> kGifts{{
    {RewardType::Gold, 1500},
    {RewardType::Gem, 10},
    {RewardType::Bean, 8},
    {RewardType::BoosterHP, 5},
    {RewardType::BoosterDMG, 6},
    {RewardType::Gold, 30000},
    {RewardType::Gem, 50},
}};

// From the second cell on: the first is claimed before it can be seen.
constexpr std::array kComeBackTexts{Key::YourClaimedRewardTodaySignIn1, Key::YourClaimedRewardTodaySignIn2,
                                    Key::YourClaimedRewardTodaySignIn3, Key::YourClaimedRewardTodaySignIn4,
                                    Key::YourClaimedRewardTodaySignIn5, Key::YourClaimedRewardTodaySignIn6};

}  // namespace

// Cell 0 gives 1500, or 3000 once gifts are doubled. An id outside the table makes at() throw.
int ItemGift::Amount() const { return kGifts.at(id).Number * (rewardSys->IsDoubled() ? 2 : 1); }

// Does not check whether the gift is due: a second call pays again, so the caller must move its
// counter on.
void ItemGift::ClaimOn() {
  const RewardItem gift{kGifts.at(id).Type, Amount()};
  gift.PayAndReport("ShopFree");
  Prefs::SetInt(UIConstant::GlobalData::gifted_Day, 1);
  UIManager::instance->formGiftReward->Show(gift);
}

void ItemGift::Gifted() {
  txt_Status->text = Tr(Key::Done);
  obj_frameBlack->SetActive(true);
  eff_->SetActive(false);
}

void ItemGift::ShowWaiting(bool isNext) {
  txt_Status->text = GainText(Amount());
  obj_frameBlack->SetActive(false);
  eff_->SetActive(isNext);
}

void ItemGift::OnClickOnDay() {
  // The dark frame doubles as the claimed mark, so only waiting cells answer. Cell 1 takes text 0;
  // cell 0 has no text.
  if (!obj_frameBlack->IsActive()) rewardSys->popup_Infor->Show(Tr(kComeBackTexts.at(id - 1)));
}

}  // namespace dusk
