// The VIP screen: the ladder's seven pages side by side. Claiming a finished page pays its rewards and raises the
// player to its level. It also keeps the list of pages that home's badge and the new-day handler read.
#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "rewards/vip/vip_page.h"
#include "screens/form_base.h"

namespace dusk {

class BarVip;
class Image;
class PopupGift;
class ScrollSnap;

// What one page is drawn on. A slot shows when the page has an entry for it.
struct VipSheet {
  struct Slot {
    Ref<Object> object;
    Ref<Text> label;
    Ref<Image> icon;
  };
  static constexpr int kSlots = 3;
  using Slots = std::array<Slot, kSlots>;

  Slots missions, benefits, rewards;
  Ref<Object> hint, claimButton, claimedMark;  // One of the three shows.
};

class FormVIP : public FormBase {
 public:
  static constexpr int kPages = 7;

  void Open() override;
  void Close() override;

  // Builds and draws every page, and turns to that of the player's level. `isLoad` marks the first time.
  void LoadData(bool isLoad);
  void LoadVipData(int i);
  void RenderVipdata(int vipcurrent);
  // Only one page shows its bar: the furthest that the player has reached.
  void SetBarVip(int vipCurrent, int id, int percent);

  // Slot `id`, from 1, of page `idVIP`; none when there is no such slot.
  Ref<Text> GetTextMission(int id, int idVIP) const { return SlotOf(&VipSheet::missions, id, idVIP).label; }
  Ref<Text> GetTextBenefit(int id, int idVIP) const { return SlotOf(&VipSheet::benefits, id, idVIP).label; }
  Ref<Text> GetTextReward(int id, int idVIP) const { return SlotOf(&VipSheet::rewards, id, idVIP).label; }
  Ref<Object> GetItemReward(int id, int idVIP) const { return SlotOf(&VipSheet::rewards, id, idVIP).object; }

  // Whether the page of the player's level is finished.
  bool HasPageToClaim() const;
  // Claims the page shown, if it is finished and not yet claimed.
  void OnclickReward();
  void Next() { Turn(1); }
  void Previous() { Turn(-1); }
  // The pager is heading for that page.
  void NotePage(int page);

  int vipPoint_Current = 0;  // The page shown.
  std::vector<VIP> lst_VipClass;

  std::array<VipSheet, kPages> sheets;
  std::array<Ref<BarVip>, kPages> lstBarVip;
  Ref<Image> vipNumber;
  std::vector<Sprite> lstSprnumber;     // By VIP level.
  std::vector<Sprite> lstSprBenefit;    // By benefit type.
  std::array<Sprite, 2> lstSprMission;  // Open, done.
  Ref<ScrollSnap> horiscrollSnap;
  Ref<Object> previousArrow, nextArrow;
  Ref<PopupGift> popupGift;

 private:
  VipSheet::Slot SlotOf(VipSheet::Slots VipSheet::*list, int id, int idVIP) const;
  void Refresh();
  void Turn(int pages);
  void GoToPage(int page);
};

}  // namespace dusk
