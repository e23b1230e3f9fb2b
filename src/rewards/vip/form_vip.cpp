/*
 * Draws the VIP pages and pays their claims. `Refresh` reloads the pages from the resource and the
 * stored progress and draws them in ascending order, and `GoToPage` then moves the pager. A claim
 * pays first, stores its mark and the new level, and only then refreshes, since loading reads
 * both. `vipPoint_Current` is a page index from 0 to 6, whereas the player's level runs up to 7.
 */
#include "rewards/vip/form_vip.h"

#include "core/util/format.h"
#include "engine/data/resources.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_snap.h"
#include "engine/ui/text.h"
#include "profile/config_manager.h"
#include "rewards/opening_hold.h"
#include "rewards/popups/popup_gift.h"
#include "rewards/reward_item.h"
#include "rewards/reward_sounds.h"
#include "rewards/vip/bar_vip.h"
#include "rewards/vip/mission_vip.h"
#include "screens/home/form_home.h"
#include "screens/ui_manager.h"
#include "services/ks_interface.h"

namespace dusk {
namespace {

struct Payout {
  RewardType type;
  int PopupGift::*shown;
};

// By a reward's position on its page.
constexpr std::array kPayouts{Payout{RewardType::Gem, &PopupGift::giftKC},
                              Payout{RewardType::Bean, &PopupGift::giftBeans},
                              Payout{RewardType::Gold, &PopupGift::giftCoins}};

// Slots without an entry are hidden, and entries beyond the last slot are not drawn.
template <class Entry, class Draw>
void FillSlots(const VipSheet::Slots& slots, const std::vector<Entry>& entries, Draw draw) {
  for (size_t i = 0; i < slots.size(); ++i) {
    slots[i].object->SetActive(i < entries.size());
    if (i < entries.size()) draw(slots[i], entries[i]);
  }
}

}  // namespace

void FormVIP::Open() {
  FormBase::Open();
  HoldMenuWhileOpening(*this, false);
  LoadData(false);
}

void FormVIP::Close() {
  UIManager::instance->formHome->notifi_Vip->SetActive(HasPageToClaim());
  FormBase::Close();
}

bool FormVIP::HasPageToClaim() const {
  const int level = ConfigManager::instance->Vip;
  // At level 7 no page is left, and the first test keeps `at` from throwing. Pages must have been
  // loaded before this is asked.
  return level < kPages && lst_VipClass.at(level).IsPending();
}

void FormVIP::LoadData(bool /*isLoad*/) {
  Refresh();
  GoToPage(ConfigManager::instance->Vip);
  horiscrollSnap->JumpToPage(vipPoint_Current);
}

void FormVIP::LoadVipData(int i) {
  lst_VipClass.resize(kPages);
  lst_VipClass.at(i) = VIP::Load(i, Resources::LoadJson("vip"));
}

void FormVIP::RenderVipdata(int vipcurrent) {
  const VIP& page = lst_VipClass.at(vipcurrent);
  const VipSheet& sheet = sheets.at(vipcurrent);
  FillSlots(sheet.missions, page.lstMissions, [this](const auto& slot, const VipMission& mission) {
    slot.label->text = mission.titleMission;
    slot.icon->sprite = lstSprMission.at(mission.isSuccess);
  });
  FillSlots(sheet.benefits, page.lstBenefits, [this](const auto& slot, const VipBenefit& benefit) {
    slot.label->text = benefit.titleBenifit;
    slot.icon->sprite = lstSprBenefit.at(benefit.typeBenefit);
  });
  FillSlots(sheet.rewards, page.lstRewards, [](const auto& slot, const VipReward& reward) {
    slot.label->text = Utils::ConvertToMoneyString(reward.valueGift);
  });
  // The hint covers what the other two leave: a page that is neither ready to claim nor claimed.
  sheet.hint->SetActive(!page.IsPending() && page.isClaim != 1);
  sheet.claimButton->SetActive(page.IsPending());
  sheet.claimedMark->SetActive(page.isClaim == 1);
  SetBarVip(vipcurrent, vipcurrent, page.PercentDone());
}

VipSheet::Slot FormVIP::SlotOf(VipSheet::Slots VipSheet::*list, int id, int idVIP) const {
  // Out of range gives an empty slot, so the getters built on this return empty references.
  if (id < 1 || id > VipSheet::kSlots || idVIP < 0 || idVIP >= kPages) return {};
  return (sheets[idVIP].*list)[id - 1];
}

// Closes the other bars before opening its own, so the last accepted call wins. At level 2,
// `Refresh` opens bars 0, 1 and 2 in turn and pages 3 to 6 return early, which leaves bar 2.
// Drawing the pages in another order would leave the wrong one.
void FormVIP::SetBarVip(int vipCurrent, int id, int percent) {
  if (ConfigManager::instance->Vip < vipCurrent) return;
  for (const auto& bar : lstBarVip) bar->Close();
  lstBarVip.at(id)->Init(percent);
}

void FormVIP::OnclickReward() {
  const int claimed = vipPoint_Current;
  const VIP& page = lst_VipClass.at(claimed);
  if (!page.IsPending()) return;

  // A page may have fewer than three rewards, and the popup would otherwise repeat amounts from an
  // earlier claim.
  for (const auto& payout : kPayouts) (*popupGift).*payout.shown = 0;
  for (size_t i = 0; i < std::min(kPayouts.size(), page.lstRewards.size()); ++i) {
    const RewardItem reward{kPayouts[i].type, page.lstRewards[i].valueGift};
    reward.PayAndReport("VIP");
    if (reward.Type == RewardType::Gold) MissionVIP::instance->CoinEarn += reward.Number;
    (*popupGift).*kPayouts[i].shown = reward.Number;
  }
  // Stored before `Refresh`, which rebuilds the page from this key and would otherwise find it
  // still claimable.
  Prefs::SetInt(VIP::ClaimKey(claimed), 1);
  Stored<int>& level = ConfigManager::instance->Vip;
  // Claiming page 2 at level 2 gives 3, while a lower page claimed late does not pull the level
  // down. The missions that ask for a VIP level are judged anew in `Refresh`.
  level = std::max(level.Get(), claimed + 1);
  KS_Interface::Current->VipClaimed(level);

  PlayClaimSound();
  popupGift->isGiftDaily = false;
  popupGift->Open();
  Refresh();
  GoToPage(claimed + 1);
}

void FormVIP::Refresh() {
  // Needs a sprite for each level from 0 to 7, one more than there are pages.
  vipNumber->sprite = lstSprnumber.at(ConfigManager::instance->Vip);
  for (int page = 0; page < kPages; ++page) {
    LoadVipData(page);
    RenderVipdata(page);
  }
}

void FormVIP::Turn(int pages) {
  UIManager::instance->PlaySoundClick();
  GoToPage(vipPoint_Current + pages);
}

void FormVIP::GoToPage(int page) {
  NotePage(page);
  horiscrollSnap->GoToPage(vipPoint_Current);
}

void FormVIP::NotePage(int page) {
  // Clamped here for all callers: level 7, or a step past either end, stays on an existing page.
  vipPoint_Current = std::clamp(page, 0, kPages - 1);
  previousArrow->SetActive(vipPoint_Current > 0);
  nextArrow->SetActive(vipPoint_Current < kPages - 1);
}

}  // namespace dusk
