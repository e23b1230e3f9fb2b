// The screen of the special packs, and their cards among the currency shop's offers.
#include "profile/config_manager.h"
#include "scenes/menu/store/menu_store.h"
#include "scenes/shared/redraw.h"
#include "scenes/shared/store/pack_looks.h"
#include "scenes/shared/store/store.h"
#include "shop/packs/form_pack_special.h"

namespace dusk {
using namespace kit;
namespace {

constexpr float kDetailsX = 430;

void AddOfferCard(Ref<Object> offers, Ref<FormPackSpecial> form, int pack) {
  const auto card = Card(offers, kOfferCardSize.x, kOfferCardSize.y).Skin("ui/card_gold");
  // The count includes this card, so each later card in the row gets a value 0.04 higher: the
  // fifth child gets 0.2.
  card.PopIn(0.04f * static_cast<float>(offers->ChildCount()));
  PackArt(Group(card).Fill(6).Clip(), pack, 0.5f).At(0, 78);
  Label(card, LookOfPack(pack).name, Style::Strong).Tint(kGold).Size(240, 100).Top(0, 76);
  ExtraBurst(card, 170, ExtraPercentText(pack)).Bottom(0, 224);
  SecondaryButton(card, Phrase("store.view"))
      .Size(230, 84)
      .Bottom(0, 64)
      .OnClick(BIND(form, FormPackSpecial, OpenPack, pack));
  // The check sits on the row and not on the card, so hiding the card does not switch off the
  // check that controls it. Running every frame, it follows a purchase without being told of one.
  offers->Add<Redraw>([=] { card.Hidden(ConfigManager::instance->BoughtPack(pack) > 0); }, Redraw::When::EveryFrame);
}

// Accepts one index past the icon table: that last line shows the pair of capsules, which has no
// entry there. The three lists are filled once per line, so the gift index finds the frame, plate
// and text that belong together.
void AddGiftLine(Ref<FormPackSpecial> form, Ref<Object> list, std::size_t gift) {
  const auto line = Group(list, 620, 116).PopIn(0.06f * static_cast<float>(gift));
  const auto plate = Picture(line, "ui/card", 480, 92).Right(240);
  const auto frame = Picture(line, "ui/card", 156, 116).Left(78);
  if (gift < kPackGiftIcons.size()) {
    Picture(frame, kPackGiftIcons[gift], 92);
  } else {
    CapsulePair(frame, 92);
  }
  form->lst_ImgFrameGift.push_back(frame);
  form->lst_ImgFrameText.push_back(plate);
  form->lstTxtGift.push_back(Label(plate, Style::Heading).At(0, 2));
}

}  // namespace

void AddSpecialPacks(const MenuScene& scene, Ref<Object> offers) {
  const auto root = Page(scene.popups, "FormPackSpecial").Hidden();
  const auto form = root.Add<FormPackSpecial>();
  form->isSet = true;
  form->lst_sprFrameGift = {Sprite("ui/card_gold"), Sprite("ui/card_rose")};
  form->lst_sprFrameText = {Sprite("ui/card_teal"), Sprite("ui/card_light"), Sprite("ui/card_dark")};
  Backdrop(root, "Background/bg_1")->raycastTarget = true;
  BackButton(root).OnClick(BIND(form, FormPackSpecial, Close));

  // The form's lists start at the first special pack, so their index is pack - kFirstSpecialPack,
  // while the art, the look and OpenPack take the full pack number. Each pack's art, ribbon, price
  // and button occupy the same spots, so only one set can be in view at a time.
  for (int pack = kFirstSpecialPack; pack < kPackCount; ++pack) {
    const PackLook& look = LookOfPack(pack);
    const auto art = Group(root).At(-420, -10);
    PackArt(art, pack, 1.55f);
    ExtraBurst(art, 230, ExtraPercentText(pack)).At(340, 300);
    form->lst_ImgHeroes.push_back(art);
    form->lst_ImgCaption.push_back(Ribbon(root, Upper(look.name), 820, look.tone).At(kDetailsX, 430));
    PackWorth(form->lst_txtOldPrices.emplace_back(Inset(root, 200, 116).At(kDetailsX - 210, -400)), pack);
    // The product id is an offset from the first money pack, so those ids must run without gaps in
    // pack order.
    form->lst_btnBuy.push_back(BuyButton(root, Tone::Gold, BIND(form, FormPackSpecial, OnClickBuyPack),
                                         item::kFirstMoneyPack + pack, WhereLogIAP::PackMenu)
                                   .Size(400, 124)
                                   .At(kDetailsX + 110, -400)
                                   .Pulse(0.025f));
    AddOfferCard(offers, form, pack);
  }
  // One list serves all the packs, so it is built once, outside the loop.
  const auto list = Column(root, 14).At(kDetailsX, 20);
  for (std::size_t gift = 0; gift <= kPackGiftIcons.size(); ++gift) AddGiftLine(form, list, gift);
}

}  // namespace dusk
