// The hero shop: the list of levels on the left, the wheel of heroes in the middle, and on the right what is for sale.
#include "scenes/menu/heroes/heroes.h"
#include "scenes/shared/heroes/hero_looks.h"
#include "scenes/shared/hooks.h"
#include "screens/motion/move_groups.h"
#include "shop/heroes/form_shop_heroes.h"
#include "widgets/kit.h"

namespace dusk {
using namespace kit;
namespace {

using Edge = PanelMover::Edge;

// Fills the form's name field and returns the mover, which AddHeroShop hands to the screen's
// animation together with those of the other panels.
Ref<PanelMover> AddNamePlate(Ref<Object> page, Ref<FormShopHeroes> shop) {
  const auto plate = Group(page, 760, 130).At(0, -425);
  shop->txt_Name = Ribbon(plate, {}, 500).FontSize(60);
  RoundButton(plate, Icon::Back, 116).At(-330, 6).OnClick(BIND(shop, FormShopHeroes, PrevCharacter));
  RoundButton(plate, Icon::Next, 116).At(330, 6).OnClick(BIND(shop, FormShopHeroes, NextCharacter));

  const auto hint = Label(plate, Key::BeatHimAtLevel7InPalloStoryModeToUnlock, Style::Small).Size(860, 44).At(0, -80);
  const auto showHint = [=] {
    // The hint names one particular hero, so it appears only while the second entry of kHeroLooks
    // is selected and not yet owned.
    hint.Hidden(shop->IndexHero() != kHeroLooks[1].hero || UIManager::IsHeroOwned(shop->IndexHero()));
  };
  // Checking every frame lets the hint follow both a change of hero and a purchase without either
  // having to report it.
  plate.Add<Redraw>(showHint, Redraw::When::EveryFrame);
  return plate.Add<PanelMover>(Edge::Bottom, 0.1f);
}

Ref<PanelMover> AddOfferPanel(Ref<Object> page, Ref<FormShopHeroes> shop) {
  const auto panel = Panel(page, 440, 580).Right(250, -25);
  shop->txt_ASC = Label(panel, Style::Title).Width(380).Top(0, 72);
  const auto power = Inset(panel, 380, 140).Top(0, 195);
  Label(power, Upper(Key::Power), Style::Small).At(0, 38).Tint(kMuted);
  shop->txt_Power = IconLabel(power, Icon::Power, {}, Style::Heading).Width(360).At(0, -22);
  // The icon beside the price is handed out as iconPayment, so the form can swap in one of the
  // three sprites set below: coin, gem or swords.
  shop->txt_costTransform =
      IconLabel(panel, Icon::Coin, {}, Style::Title).Width(380).Top(0, 340).IconInto(shop->iconPayment);
  shop->sprGold = SpriteOf(Icon::Coin);
  shop->sprGem = SpriteOf(Icon::Gem);
  shop->sprStory = SpriteOf(Icon::Swords);

  const auto buy = PrimaryButton(panel, {}).Width(380).Bottom(0, 105).OnClick(BIND(shop, FormShopHeroes, BuyTransform));
  buy.CaptionInto(shop->txt_Unlock).FaceInto(shop->imgBtnBuy);
  shop->txt_Unlock->outlineColor = kInk;
  // The order matters: gold comes first and grey last, and the fading of the price below
  // recognises an owned level by the last entry.
  shop->lstSprBtnBuy = {Sprite(LookOf(Tone::Gold).button), Sprite(LookOf(Tone::Grey).button)};
  shop->colorTextActive = kGreen;
  shop->colorTextUnlock = kCream;
  // The price of a level that is already owned fades back.
  const auto price = shop->txt_costTransform->Self()->Parent()->Add<CanvasGroup>();
  // Reads the state from the button's face and not from the profile: grey gives an alpha of 0.3,
  // anything else 1. Adding a sprite after the grey one would stop the price from fading.
  WhileShown(panel, [=] { price->alpha = shop->imgBtnBuy->sprite == shop->lstSprBtnBuy.back() ? 0.3f : 1; });
  return panel.Add<PanelMover>(Edge::Right);
}

Ref<PanelMover> AddShortcuts(Ref<Object> page, Ref<FormShopHeroes> shop) {
  const auto row = Group(page, 440, 110).Right(250, 345);
  shop->btnHome = RoundButton(row, Icon::Home, 104).Right(56).NeverDim().OnClick(BIND(shop, FormShopHeroes, BackHome));
  // Built hidden, with its caption handed to txt_sale, so the form decides both when it appears
  // and what it says.
  const auto sale = TextButton(row, Tone::Rose, {}, Icon::Sale).Size(290, 96).Left(145).Pulse().Hidden();
  shop->btnSale = sale.CaptionInto(shop->txt_sale).OnClick(BIND(shop, FormShopHeroes, OpenShop));
  return row.Add<PanelMover>(Edge::Right, 0.1f);
}

}  // namespace

void AddHeroShop(const MenuScene& scene) {
  const auto page = Page(scene.screens, "FormShopHeroes").Hidden();
  const auto shop = page.Add<FormShopHeroes>();
  // Entered in the controller early because AddHeroShopPopups, called at the end, reaches the shop
  // through scene.ui->formShop.
  scene.ui->formShop = shop;
  shop->shopAnim = page.Add<GEAnimShopHeroes>();

  // The wheel comes before the level list, which copies the wheel's models out of the shop.
  AddHeroWheel(page, shop);
  shop->shopAnim->m_srollviewAnim = AddLevelList(page, shop)->Add<PanelMover>(Edge::Left);
  // A braced list is evaluated from left to right, so the three panels are also created in this
  // order. The level list and the play button have movers of their own in separate fields.
  shop->shopAnim->lstGE = {AddNamePlate(page, shop), AddOfferPanel(page, shop), AddShortcuts(page, shop)};
  const auto play = TextButton(page, Tone::Teal, Upper(Key::Play), Icon::Play).Size(440, 124).Right(250, -420);
  shop->btnPlay = play.OnClick(BIND(shop, FormShopHeroes, GoPlay));
  shop->shopAnim->m_btnPlay = play.Add<PanelMover>(Edge::Right, 0.15f);
  AddHeroShopPopups(scene);
}

}  // namespace dusk
