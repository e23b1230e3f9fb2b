/*
 * Fills the screen for the special pack in id, which OpenPack sets before Open dresses the art.
 * Update watches the profile's count for that pack and closes the screen once it is above 0.
 */
#include "shop/packs/form_pack_special.h"

#include "engine/ui/image.h"
#include "profile/config_manager.h"
#include "screens/ui_manager.h"
#include "shop/purchase.h"

namespace dusk {
namespace {

bool IsSpecial(int pack) { return IsPack(pack) && kMoneyPacks[pack].isSpecial; }
bool IsBought(int pack) { return IsPack(pack) && ConfigManager::instance->BoughtPack(pack) > 0; }

}  // namespace

void FormPackSpecial::Update() {
  // Goes past this class's own Close, whose click belongs to a button press.
  if (isOpened && IsBought(id)) FormBase::Close();
}

void FormPackSpecial::Open() {
  ShowPack(id);
  FormBase::Open();
}

void FormPackSpecial::Close() {
  UIManager::ClickIfInMenu();
  FormBase::Close();
}

void FormPackSpecial::OpenPack(int pack) {
  UIManager::ClickIfInMenu();
  id = pack;
  Open();
}

void FormPackSpecial::ShowPack(int pack) {
  if (IsSpecial(pack)) {
    // The lists start at the first special pack. Entries 0 and 2 share gift frame 0, and entry 1
    // takes frame 1.
    const int entry = pack - kFirstSpecialPack;
    for (const auto* list : {&lst_ImgCaption, &lst_ImgHeroes, &lst_btnBuy, &lst_txtOldPrices}) ShowOnly(*list, entry);
    for (const Ref<Image> frame : lst_ImgFrameGift) frame->sprite = lst_sprFrameGift[entry % 2];
    for (const Ref<Image> frame : lst_ImgFrameText) frame->sprite = lst_sprFrameText[entry];
    TakeGiftsOf(pack);
  }
  // Runs for other packs too, and then writes the amounts that were taken last.
  WriteGifts(lstTxtGift);
}

void FormPackSpecial::OnClickBuyPack() {
  if (IsSpecial(id)) BeginPurchase(item::kFirstMoneyPack + id);
}

}  // namespace dusk
