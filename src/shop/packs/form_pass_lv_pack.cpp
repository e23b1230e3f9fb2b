/*
 * Gives out gifts for story levels reached, on two tracks with a row for each of two heroes. A
 * gift's id holds both its places: id / kGiftsPerRow is the row and id % kGiftsPerRow the column.
 * Whether it can be claimed follows from the stored story level and a claim mark in Prefs, so
 * nothing is cached, and ShowGifts redraws the cells after each claim.
 */
#include "shop/packs/form_pass_lv_pack.h"

#include <fmt/core.h>

#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "profile/config_manager.h"
#include "profile/text/tr.h"
#include "screens/ui_manager.h"
#include "shop/purchase.h"

namespace dusk {
namespace {

using TypePack = FormPassLvPack::TypePack;

constexpr int kGiftsPerRow = FormPassLvPack::kGiftsPerRow;
constexpr int kGiftsPerTrack = 2 * kGiftsPerRow;
// The amount alone decides the currency. In the tables below gems end at 30 and coins start at
// 500, and a new gift has to keep clear of the line between.
constexpr int kFewestCoins = 200;  // A smaller gift is gems.

struct Track {
  const char* name;  // in the keys of its claims
  int firstLevel;
  int levelStep;
  std::array<FormPassLvPack::Gifts, 2> rows;

  // Both rows share their levels, as only the column counts. With ten gifts to a row, Beginner's
  // id 12 is column 2: 5 + 2 * 3 = level 11.
  int LevelOf(int id) const { return firstLevel + id % kGiftsPerRow * levelStep; }
  // Claims are stored under the track's name and the gift's id, so renaming a track or reordering
  // its gifts would attach old claims to other gifts.
  std::string ClaimKey(int id) const { return fmt::format("passLevelClaimed_{}_{}", name, id); }
  bool IsClaimed(int id) const { return Prefs::GetInt(ClaimKey(id), 0) > 0; }
  // Row 0 goes by the story of hero 1, row 1 by that of hero 2.
  bool IsReached(int id) const { return ConfigManager::StoredLevelMax(1 + id / kGiftsPerRow) >= LevelOf(id); }
  bool IsClaimable(int id) const { return IsReached(id) && !IsClaimed(id); }
  bool HasClaimable() const {
    for (int id = 0; id < kGiftsPerTrack; ++id) {
      if (IsClaimable(id)) return true;
    }
    return false;
  }
};

constexpr Track kBeginner{
    .name = "Beginner",
    .firstLevel = 5,
    .levelStep = 3,
    .rows = {{{500, 3, 1000, 4, 1500, 5, 2000, 6, 3000, 10}, {3, 600, 4, 1200, 5, 1800, 6, 2400, 8, 4000}}}};
constexpr Track kMaster{.name = "Master",
                        .firstLevel = 35,
                        .levelStep = 5,
                        .rows = {{{4000, 10, 5000, 12, 6500, 15, 8000, 18, 10000, 30},
                                  {10, 4500, 12, 5500, 15, 7000, 18, 9000, 25, 15000}}}};

const Track& TrackOf(TypePack type) { return type == TypePack::Master ? kMaster : kBeginner; }

}  // namespace

bool FormPassLvPack::HasGiftWaiting() { return kBeginner.HasClaimable() || kMaster.HasClaimable(); }

void FormPassLvPack::Open() {
  // A track unlocks with its first gift in either story.
  const auto unlock = [](Stored<int>& flag, const Track& track) {
    // The first gift of each row: level 5 for Beginner, 35 for Master. The flag is only raised
    // here, never lowered.
    if (track.IsReached(0) || track.IsReached(kGiftsPerRow)) flag = 1;
  };
  unlock(ConfigManager::instance->UnlockPackBeginner, kBeginner);
  unlock(ConfigManager::instance->UnlockPackMaster, kMaster);
  ShowGifts();
  PopupBase::Open();
}

void FormPassLvPack::Close() {
  UIManager::ClickIfInMenu();
  PopupBase::Close();
  // Called last, so that the callback finds the popup closed. It may be unset.
  if (onClosed) onClosed();
}

void FormPassLvPack::OpenTrack(TypePack track) {
  UIManager::ClickIfInMenu();
  typePackCurrent = track;
  Open();
}

void FormPassLvPack::OpenCurrentTrack() {
  // Beginner comes first as long as it has a gift to claim, even for a player who has reached
  // level 35.
  const bool isPastBeginner = !kBeginner.HasClaimable() && (kMaster.IsReached(0) || kMaster.IsReached(kGiftsPerRow));
  OpenTrack(isPastBeginner ? TypePack::Master : TypePack::Beginner);
}

void FormPassLvPack::ReceiveGift(int id) {
  if (typePackCurrent == TypePack::Beginner && ConfigManager::instance->UnlockPackBeginner != 1) return;
  const Track& track = TrackOf(typePackCurrent);
  // The range is checked before the id is used to look anything up. A gift that is not reached or
  // already claimed is ignored.
  if (id < 0 || id >= kGiftsPerTrack || !track.IsClaimable(id)) return;
  // Marked before it is paid, so a second call for the same id stops at the check above.
  Prefs::SetInt(track.ClaimKey(id), 1);
  AddGift(track.rows[id / kGiftsPerRow], id % kGiftsPerRow);
  ShowGifts();
}

void FormPassLvPack::AddGift(const Gifts& gifts, int index) {
  const int amount = gifts.at(index);
  const RewardItem gift{amount >= kFewestCoins ? RewardType::Gold : RewardType::Gem, amount};
  gift.Pay();
  ShowReward(gift);
}

void FormPassLvPack::ShowGifts() {
  const Track& track = TrackOf(typePackCurrent);
  txt_Caption->text =
      Tr(typePackCurrent == TypePack::Master ? Phrase("store.pass_master") : Phrase("store.pass_beginner"));
  ShowOnly(lst_TabLight, static_cast<int>(typePackCurrent));
  for (int id = 0; id < kGiftsPerTrack; ++id) {
    const int column = id % kGiftsPerRow;
    const int amount = track.rows[id / kGiftsPerRow][column];
    const Cell& cell = (id < kGiftsPerRow ? lst_ObjHero1 : lst_ObjHero2).at(column);
    cell.amount->text = GainText(amount);
    cell.currency->sprite = stt_ImgCost[amount >= kFewestCoins ? 0 : 1];
    // Each cell is in one of three states: claimable shines, claimed has veil and check, and a
    // level not reached has veil and lock.
    cell.veil->SetActive(!track.IsClaimable(id));
    cell.check->SetActive(track.IsClaimed(id));
    cell.lock->SetActive(!track.IsClaimed(id) && !track.IsReached(id));
    cell.shine->SetActive(track.IsClaimable(id));
    // Written once for each row, with the same number both times.
    lst_txtLevel.at(column)->text = std::to_string(track.LevelOf(id));
  }
}

}  // namespace dusk
