// The offer of one money pack, in both scenes. Its countdowns are only for show: each starts over when it runs out.
#pragma once

#include <array>
#include <vector>

#include "screens/popup_base.h"
#include "shop/packs/pack_gifts.h"
#include "shop/rolling_period.h"

namespace dusk {

class FormPackIAP : public PopupBase, public PackGifts {
 public:
  struct Countdown {
    RollingPeriod period;
    Ref<Text> label{};
  };

  void Update() override;
  void Open() override;
  void Close() override;
  // Selects the pack and dresses the popup for it, without opening.
  void ShowPack(int pack);
  void OnClickBuyPack();

  int idPack = 0;

  // One entry for each pack.
  std::vector<Ref<Object>> lstPackName, lstBackground, lst_ExtraPack, lst_TextOldPrice, lst_BtnBuy;
  std::vector<Ref<Text>> lst_TxtGift;
  std::array<Ref<Object>, 2> lstGiftPack5;  // The capsules' icon, then the DMG booster's.
  // The first two packs have their own; all the others share the third.
  std::array<Countdown, 3> countdowns{{{{"StarterPack_Timer", 2}}, {{"GreatPack_Timer", 4}}, {{"UltraPack_Timer", 8}}}};
  Ref<Object> obj_LoadingIAP;  // The wait panel in the menu.
};

}  // namespace dusk
