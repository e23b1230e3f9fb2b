/*
 * Dresses one popup for the money pack in idPack and starts its purchase. Open dresses it again
 * from idPack, so a pack chosen earlier through ShowPack is the one that appears.
 */
#include "shop/packs/form_pack_iap.h"

#include <algorithm>

#include "core/time/time_text.h"
#include "engine/ui/text.h"
#include "screens/ui_manager.h"
#include "shop/packs/pack_type.h"
#include "shop/purchase.h"

namespace dusk {

void FormPackIAP::Update() {
  for (const auto& [period, label] : countdowns) label->text = ShortClockText(period.SecondsLeft());
}

void FormPackIAP::Open() {
  ShowPack(idPack);
  PopupBase::Open();
}

void FormPackIAP::Close() {
  UIManager::ClickIfInMenu();
  PopupBase::Close();
}

void FormPackIAP::ShowPack(int pack) {
  idPack = pack;
  // An index that is no pack is still remembered, but the art stays as it was and OnClickBuyPack
  // does nothing.
  if (!IsPack(pack)) return;
  lstGiftPack5[0]->SetActive(kMoneyPacks[pack].isSpecial);
  lstGiftPack5[1]->SetActive(!kMoneyPacks[pack].isSpecial);
  for (const auto* list : {&lstPackName, &lstBackground, &lst_ExtraPack, &lst_TextOldPrice, &lst_BtnBuy}) {
    ShowOnly(*list, pack);
  }
  const int count = static_cast<int>(countdowns.size());
  // With three countdowns, packs 0 and 1 light their own and pack 4 lights number 2.
  for (int i = 0; i < count; ++i) countdowns[i].label->Self()->SetActive(i == std::min(pack, count - 1));
  TakeGiftsOf(pack);
  WriteGifts(lst_TxtGift);
}

void FormPackIAP::OnClickBuyPack() {
  if (IsPack(idPack)) BeginPurchase(item::kFirstMoneyPack + idPack, obj_LoadingIAP);
}

}  // namespace dusk
