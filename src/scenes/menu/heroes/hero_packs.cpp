// The hero packs in the menu: their card on the home screen, their carousel and the show after a purchase.
#include "engine/audio/audio_source.h"
#include "profile/variable_system.h"
#include "scenes/menu/heroes/heroes.h"
#include "scenes/shared/heroes/hero_offers.h"
#include "scenes/shared/redraw.h"
#include "screens/home/form_home.h"
#include "shop/hero_packs/form_buy_sales.h"
#include "shop/hero_packs/form_pack_morrin.h"
#include "shop/hero_packs/ui_bought_hero_pack.h"
#include "shop/hero_packs/ui_pack_hero.h"
#include "widgets/kit.h"

namespace dusk {
using namespace kit;
namespace {

// Both arrows are placed from this point: with a reach of 235 they stand at x -565 and x -95,
// level with each other at y -345.
constexpr Vec2 kPreviewCentre{-330, -345};  // The middle of the bottom of the window on the hero.
constexpr float kArrowSide = 96;
constexpr float kArrowReach = 235;

Ref<UIPackHero> BuildCarousel(Ref<Object> parent) {
  const auto root = Modal(parent, "UIPackHero").Hidden();
  const auto carousel = root.Add<UIPackHero>();
  // The Morrin offer and both unlock packs share this action, so closing any of them goes through
  // the carousel.
  const Action close = BIND(carousel, UIPackHero, _CloseClick);
  const auto sale = BuildLevelSale(Page(root, "FormBuySales").Hidden(), AddSaleTimer());
  const auto morrin = Page(root, "FormPackMorrin").Hidden().Add<FormPackMorrin>();
  BuildMorrinOffer(morrin->Self(), morrin, close, WhereLogIAP::PackMenu);
  // The sale must stay first: AddHeroPacks takes the front of this list and treats it as the
  // FormBuySales.
  carousel->packs = {sale, morrin, BuildUnlockPack(root, Hero::Oltar, close),
                     BuildUnlockPack(root, Hero::Brask, close)};
  // The arrows stand in the corners below the hero on show, inside the offer's own window.
  carousel->btnPrevious = RoundButton(root, Icon::Back, kArrowSide)
                              .At(kPreviewCentre.x - kArrowReach, kPreviewCentre.y)
                              .OnClick(BIND(carousel, UIPackHero, _PreviousClick));
  carousel->btnNext = RoundButton(root, Icon::Next, kArrowSide)
                          .At(kPreviewCentre.x + kArrowReach, kPreviewCentre.y)
                          .OnClick(BIND(carousel, UIPackHero, _NextClick));
  return carousel;
}

// BuildHeroStage creates the heroes, texts and button and returns handles to them; the show then
// takes these over field by field. The action for the OK button is bound before the stage is
// built, so the show component has to exist by then.
Ref<UIBoughtHeroPack> BuildShow(Ref<Object> parent) {
  const auto root = Page(parent, "UIBoughtHeroPack").Hidden();
  const auto show = root.Add<UIBoughtHeroPack>();
  root.Add<AudioSource>();
  const HeroStage stage = BuildHeroStage(root, kHeroLooks, BIND(show, UIBoughtHeroPack, _OkClick));
  show->lstObjectHero = stage.heroes;
  show->lstHeroAnimation = stage.figures;
  show->txtLevel = stage.level;
  show->txtPower = stage.power;
  show->btnOK = stage.ok;
  show->timeDelayOpen = 0.3f;
  show->timeDelayTransform = 0.6f;
  show->timeDelaySetInformation = 0.7f;
  // The four clip lists are looked up by text, and their names begin with UIPackHero although the
  // component here is UIBoughtHeroPack. Renaming one side alone would break the lookup.
  show->lstVoiceClip = ClipBank::Load("UIPackHero.lstVoiceClip");
  show->lstTransformClip = ClipBank::Load("UIPackHero.lstTransformClip");
  show->lstSetInformationClip = ClipBank::Load("UIPackHero.lstSetInformationClip");
  show->lstVoiceDoneTransformClip = ClipBank::Load("UIPackHero.lstVoiceDoneTransformClip");
  return show;
}

// It shows the mask of every hero on offer.
Ref<UIPackOnMenu> BuildHomeCard(Ref<Object> slot) {
  // The zero size does not matter, because Fill stretches the card over the slot it is given.
  const auto card = Card(slot, 0, 0).Skin("ui/card_rose").Fill().Hidden();
  const auto button = card.Add<UIPackOnMenu>();
  card.OnClick(BIND(button, UIPackOnMenu, _Click));
  Glow(card, kRose.WithAlpha(0.5f), 190).At(0, 20);
  // The negative gap makes neighbours overlap: places 104 wide follow each other at steps of 78.
  const auto row = Row(card, -26).At(0, 28);
  for (const HeroLook& look : kHeroLooks) {
    const auto place = Group(row, 104, 104);
    // The second value grows with the hero's number, 2.0 for 0 and 2.4 for 2, so that the masks do
    // not bob in step.
    Picture(place, look.Mask(), 116).Bob(5, 2 + 0.2f * static_cast<float>(look.hero));
    // The redraw sits on the card and not on the place it hides. On the place itself it would be
    // switched off together with the mask and could not bring it back.
    card.Add<Redraw>([=] { place.Hidden(!VariableSystem::CheckHeroPackActive(static_cast<Hero>(look.hero))); });
  }
  Label(card, Upper(Key::HeroPack), Style::Strong).Width(340).Bottom(0, 42);
  Picture(card, Icon::Sale, 72).TopRight(18, 16).Rock();
  return button;
}

}  // namespace

// Needs the home form in the controller and the slot for the hero pack in the scene, so the home
// screen has to be built earlier. The carousel comes first here, because the lines after it reach
// through ui.uiPackHero to attach the show and to find the sale. The home card gets the same
// carousel, which its click can then open.
void AddHeroPacks(const MenuScene& scene) {
  UIManager& ui = *scene.ui;
  ui.uiPackHero = BuildCarousel(scene.popups);
  ui.uiPackHero->uiBoughtHeroPack = BuildShow(scene.popups);
  ui.formBuySales = ui.uiPackHero->packs.front().As<FormBuySales>();
  ui.formHome->UIPackOnMenu = ui.uiPackOnMenu = BuildHomeCard(scene.heroPackSlot);
  ui.uiPackOnMenu->uiPackHero = ui.uiPackHero;
}

}  // namespace dusk
