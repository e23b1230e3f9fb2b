// The offer of a money pack, and the popup that shows what a bought one held.
#include "scenes/shared/common_screens.h"
#include "scenes/shared/rewards/celebration.h"
#include "scenes/shared/store/pack_looks.h"
#include "scenes/shared/store/store.h"
#include "shop/packs/form_pack_iap.h"
#include "shop/packs/pack_type.h"
#include "shop/packs/popup_gift_pack.h"

namespace dusk {
using namespace kit;
namespace {

// The middle of the details on the right side of the panel; the art is centred at -385 on the
// left.
constexpr float kDetailsX = 310;

// The tile of the fifth gift, which shows one of two icons.
Widget<Text> FifthGiftTile(Ref<Object> parent, float side, Ref<Object>& capsules, Ref<Object>& booster) {
  const auto tile = RewardTile(parent, Icon::BoosterDmg, {}, side);
  // The booster is the tile's own icon and shows at first. The capsules lie hidden on the same
  // tile, and both are handed out so that the owner can swap them.
  booster = tile.Symbol();
  capsules = CapsulePair(tile, side * 0.6f).At(0, side * 0.11f).Hidden();
  return tile;
}

// Adds one entry to each of the form's lists, so a pack's number is its index in all of them. The
// pieces of every pack are laid on the same spots, which leaves it to the form to show one pack's
// and hide the rest.
void AddPackDressing(Ref<FormPackIAP> form, Ref<Object> panel, int pack, WhereLogIAP where) {
  const PackLook& look = LookOfPack(pack);
  form->lstBackground.push_back(PackArt(panel, pack, 1.12f).At(-385, 0));
  form->lstPackName.push_back(Ribbon(panel, Upper(look.name), 900, look.tone).Top(0, 10));
  form->lst_ExtraPack.push_back(ExtraBurst(panel, 220, ExtraPercentText(pack)).TopLeft(110, 120));
  // Centred at 90 and 220 wide, it ends at 200, just left of the buy button, which begins at 220.
  form->lst_TextOldPrice.push_back(PackWorth(panel, pack).Bottom(kDetailsX - 220, 140));
  form->lst_BtnBuy.push_back(
      BuyButton(panel, Tone::Gold, BIND(form, FormPackIAP, OnClickBuyPack), item::kFirstMoneyPack + pack, where)
          .Size(400, 124)
          .Bottom(kDetailsX + 110, 140)
          .Pulse(0.025f));
}

}  // namespace

Ref<FormPackIAP> BuildPackOffer(Ref<Object> parent, WhereLogIAP where) {
  const auto root = Modal(parent, "FormPackIAP").Hidden();
  const auto form = root.Add<FormPackIAP>();
  const auto panel = Panel(root, 1460, 880).At(0, -20).PopIn();
  for (int pack = 0; pack < kPackCount; ++pack) AddPackDressing(form, panel, pack, where);
  CloseButton(panel).TopRight(22, 22).OnClick(BIND(form, FormPackIAP, Close));

  Label(panel, Key::GetExtremeBenefitsWithThisPack).Size(720, 60).At(kDetailsX, 310);
  constexpr float kTileSide = 200;
  const std::array rows{Row(panel, 20).At(kDetailsX, 160), Row(panel, 20).At(kDetailsX, -60)};
  for (std::size_t gift = 0; gift < kPackGiftIcons.size(); ++gift) {
    // Dividing by 3 puts gifts 0 to 2 in the upper row and gift 3 in the lower, where the fifth
    // tile joins it.
    form->lst_TxtGift.push_back(RewardTile(rows[gift / 3], kPackGiftIcons[gift], {}, kTileSide));
  }
  // Has to follow the loop, as the fifth gift belongs at index 4 of the texts. Of the two icons,
  // capsules come first and the booster second.
  form->lst_TxtGift.push_back(FifthGiftTile(rows[1], kTileSide, form->lstGiftPack5[0], form->lstGiftPack5[1]));
  Label(panel, Phrase("store.once_only"), Style::Tiny).Tint(kMuted).Width(700).Bottom(kDetailsX, 52);

  const auto timer = Inset(panel, 480, 72).Bottom(-385, 76);
  Picture(timer, Icon::Clock, 52).Left(44);
  Label(timer, Key::EndIn, Style::Small).Width(200).At(-50, 0);
  // Each countdown gets a label of its own, all on the same spot of the timer.
  for (auto& countdown : form->countdowns)
    countdown.label = Label(timer, Style::Strong).Tint(kGold).Width(180).Right(104);

  // Only the pack menu gets the waiting cover. Elsewhere the field stays unset, so code that uses
  // it must allow for that.
  if (where == WhereLogIAP::PackMenu) {
    form->obj_LoadingIAP = Modal(root, "PackWait").Hidden();
    AddWaitingSign(form->obj_LoadingIAP);
  }
  return form;
}

Ref<PopupGiftPack> BuildPackContents(Ref<Object> parent) {
  constexpr float kTileSide = 280;
  const auto root = PrizeStage(parent, "PopupGiftPack");
  const auto popup = root.Add<PopupGiftPack>();
  DressReveal(popup, BIND(popup, PopupGiftPack, OnClickOk), kTileSide + 60);

  const auto add = [popup](Widget<Text> tile) {
    // Read before the frame is added, so the five tiles get places -2 to 2. With a step of 304
    // pixels they stand at -608, -304, 0, 304 and 608, centred on the stage.
    const auto place = static_cast<float>(popup->lst_ImgFrame.size()) - 2;
    popup->lst_ImgFrame.push_back(RevealCell(tile.Skin("ui/card_gold").At(place * (kTileSide + 24), 0)));
    popup->lst_TextGift.push_back(tile);
  };
  for (const Icon icon : kPackGiftIcons) add(RewardTile(root, icon, {}, kTileSide));
  add(FifthGiftTile(root, kTileSide, popup->iconGiftCapsule, popup->iconGiftDMG));
  return popup;
}

}  // namespace dusk
