// What follows a press in the hero shop: the transformation, the unlock panel and the welcome of a new hero.
#include "engine/audio/audio_source.h"
#include "scenes/menu/heroes/heroes.h"
#include "scenes/shared/common_screens.h"
#include "scenes/shared/heroes/hero_stage.h"
#include "scenes/shared/redraw.h"
#include "scenes/shared/rewards/celebration.h"
#include "shop/heroes/form_shop_heroes.h"
#include "shop/heroes/popup_buy_heroes.h"
#include "shop/heroes/ui_buy_hero_in_shop_hero.h"
#include "widgets/kit.h"

namespace dusk {
using namespace kit;
namespace {

// Takes its heroes, texts and OK button from a shared hero stage and adds what is its own: a
// caption for power, a stamped text and two sound sources. The formShopheroes and currentActiveCam
// fields are left for AddHeroShopPopups to fill.
Ref<PopupBuyHeroes> BuildTransformation(Ref<Object> parent) {
  const auto root = Page(parent, "PopupBuyHeroes").Hidden();
  const auto popup = root.Add<PopupBuyHeroes>();
  const HeroStage stage = BuildHeroStage(root, kHeroLooks, BIND(popup, PopupBuyHeroes, OnOk));
  popup->cgForm = root;
  popup->canvas = parent->GetInParents<Canvas>();
  popup->lstObjectHero = stage.heroes;
  popup->lstAnimationHero = stage.figures;
  popup->txt_ASC = stage.level;
  popup->txt_Power = stage.power;
  popup->btn_OK = stage.ok;
  // The stage has already placed the power text, so it is wrapped again here to move it to y -172,
  // under the caption added next.
  Wrap(stage.power->Self()).At(0, -172);
  Label(stage.card, Upper(Key::Power), Style::Small).At(0, -122).Tint(kMuted);
  popup->txt_Transform = Badge(Group(stage.card, 120, 60).At(10, 110), {});
  // The bank's name begins with PopupTransform, unlike the class; it is a lookup key and has to
  // match the stored clips.
  popup->lst_Audio = ClipBank::Load("PopupTransform.lst_Audio");
  // Voice and stamp have separate sources, so one can play without replacing the clip of the
  // other.
  popup->audioSourceVoice = root.Add<AudioSource>();
  popup->audioSourceText = AddSound(stage.card, "sound/stamp");
  return popup;
}

// Oltar and Brask, each under its name; one is shown at a time.
std::vector<Ref<Object>> AddHeroesForSale(Ref<Object> panel) {
  const auto window = Inset(panel, 700, 560).At(0, 55).Clip();
  std::vector<Ref<Object>> heroes;
  // The order of this list is the order of the returned handles: index 0 is Oltar and index 1 is
  // Brask. The unlock panel and the welcome both use it, so a change here reaches both.
  for (const Hero hero : {Hero::Oltar, Hero::Brask}) {
    const auto group = BuildHeroPreview(window, LooksOf(hero), 1.45f).group.At(0, 40).Hidden();
    const auto name = Label(group, Style::Title).Width(600).At(0, -270).Tint(LooksOf(hero).light);
    // The name is fetched from the configuration when the group is redrawn, so the label starts
    // out empty.
    group.Add<Redraw>([=] { name->text = ConfigManager::instance->GetHeroName(hero); });
    heroes.push_back(group);
  }
  return heroes;
}

Ref<UIBuyHeroSuccessfulInShop> BuildWelcome(Ref<Object> parent) {
  const auto root = Modal(parent, "UIBuyHeroSuccessfulInShop").Hidden();
  const auto welcome = root.Add<UIBuyHeroSuccessfulInShop>();
  const auto body = Group(root).At(0, -20);
  const auto panel = Dialog(body, Key::UnlockHeroSuccessful, 800, 840, Tone::Gold);
  // The spring is on the body, so the dialog moves with it while the modal's backing and the
  // confetti, which hang on the root, keep still.
  welcome->popup = AddSpring(body, 0.4f);
  welcome->lstAnimationHero = AddHeroesForSale(panel);
  PrimaryButton(panel, Key::Ok).Bottom(0, 105).OnClick(BIND(welcome, UIBuyHeroSuccessfulInShop, _OKClick));
  Confetti(root);
  AddSound(root, "sound/level_up");
  return welcome;
}

Ref<UIBuyHeroInShopHero> BuildUnlockPanel(Ref<Object> parent) {
  const auto root = Modal(parent, "UIBuyHeroInShopHero").Hidden();
  const auto offer = root.Add<UIBuyHeroInShopHero>();
  const auto panel =
      Dialog(root, Phrase("heroes.unlock_hero"), 800, 840, BIND(offer, UIBuyHeroInShopHero, _CloseClick)).At(0, -20);
  offer->lstAnimationHero = AddHeroesForSale(panel);
  const auto buy = PrimaryButton(panel, {}).Bottom(0, 105).OnClick(BIND(offer, UIBuyHeroInShopHero, _BuyClick));
  // Coin and gem occupy the same place on the button, so showing both would draw one over the
  // other. The form holds each separately to pick the currency.
  offer->iconGold = Picture(buy, Icon::Coin, 76).Left(80, 6);
  offer->iconGem = Picture(buy, Icon::Gem, 76).Left(80, 6);
  offer->txtPrice = Label(buy, Style::Heading).FontSize(54).Width(240).At(35, 6);
  offer->txtPrice->outlineColor = LookOf(Tone::Gold).outline;
  return offer;
}

}  // namespace

// Relies on AddHeroShop having set formShop, which is dereferenced at once. The unlock panel is
// stored before the welcome is built, because the next assignment goes through it.
void AddHeroShopPopups(const MenuScene& scene) {
  FormShopHeroes& shop = *scene.ui->formShop;
  shop.popupSucessBuyheroes = BuildTransformation(scene.popups);
  shop.popupSucessBuyheroes->formShopheroes = scene.ui->formShop;
  shop.popupSucessBuyheroes->currentActiveCam = scene.camera;
  scene.ui->uiBuyHeroInShop = BuildUnlockPanel(scene.popups);
  // Both fields receive the same welcome, so there is one such popup whether the purchase ends in
  // the unlock panel or in the shop.
  scene.ui->uiBuyHeroInShop->popupBuySuccessful = shop.popupBuySuccessful = BuildWelcome(scene.popups);
  shop.formNotifiAchie = BuildAchievementBanner(scene.popups);
}

}  // namespace dusk
