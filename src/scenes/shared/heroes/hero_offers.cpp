/*
 * Builds the limited-time hero offers: dialogs with a hero, a list of gains, a running clock and a
 * buy button. BuildOfferDialog lays out the common part and returns the pieces still open, which
 * the level sale, the Morrin pack and the unlock packs fill and connect to their own controllers.
 * AddHeroOffers puts the battle's offers together, creating the sale timer first because the sale
 * dialog needs it. It expects the manager's sale button and result form to exist already, since it
 * attaches to both.
 */
#include "scenes/shared/heroes/hero_offers.h"

#include "core/time/count_down_times.h"
#include "engine/anim/tween_animation.h"
#include "engine/audio/audio_source.h"
#include "match/game_manager.h"
#include "match/result/form_end_game.h"
#include "profile/hero_pack_grant.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/shared/rewards/celebration.h"
#include "scenes/shared/store/store.h"
#include "screens/motion/anim_ation_hero.h"
#include "shop/hero_packs/form_buy_sales.h"
#include "shop/hero_packs/form_pack_morrin.h"
#include "shop/hero_packs/timer_manager.h"
#include "widgets/kit.h"

namespace dusk {
using namespace kit;
namespace {

constexpr int kUnlockPackHours = 12;

// The hero on the left; on the right its name, a well for what the offer gives, the time left and the buy button.
struct OfferDialog {
  Widget<Image> well;
  Widget<Button> buy;
  Ref<AnimAtionHero> figure;
  Ref<Text> timeLeft;
};

// The look comes from pack.Type, so the pack must know its hero before this call. The name label
// is stored in the pack here; the rest goes back to the caller.
OfferDialog BuildOfferDialog(Ref<Object> parent, HeroPack& pack, const Words& title, Action close,
                             const Art& currency) {
  const HeroLook& look = LooksOf(pack.Type);
  const auto panel = Dialog(parent, title, 1360, 820, std::move(close), Tone::Rose).At(0, -30);
  const auto window = Inset(panel, 620, 680).At(-330, -25).Clip();
  const auto figure = BuildHeroPreview(window, look, 1.75f).figure;

  pack.txtNameHero = Label(panel, Style::Title).FontSize(84).Size(600, 100).At(325, 265).Tint(look.light);
  const auto well = Inset(panel, 600, 300).At(325, 55);
  Label(panel, Key::EndIn, Style::Small).Width(270).AlignRight().At(285, -150).Tint(kMuted);
  Picture(panel, Icon::Clock, 52).At(330, -150).Rock();
  const auto timeLeft = Label(panel, Style::Strong).Width(240).AlignLeft().At(370, -150);
  // The button has no caption yet; the caller supplies it through SellWith or CaptionInto.
  return {well, PrimaryButton(panel, {}, currency).Width(480).At(325, -285).Pulse(0.02f), figure, timeLeft};
}

// Height is measured from the middle of the well. Rows at 90, 0 and -90 are 84 high, which leaves
// 6 between them and fits the well's 300.
void AddBenefit(Ref<Object> well, float y, const Art& icon, const Words& words) {
  Picture(well, icon, 76).Left(70, y);
  Label(well, words).Size(450, 84).AlignLeft().Left(130, y);
}

// Adds a new component at each call, holding this one countdown.
Ref<CountDownTimes> AddCountDown(Ref<Object> object, CountDown countDown) {
  const auto times = object->Add<CountDownTimes>();
  times->countDowns.push_back(std::move(countDown));
  return times;
}

// Offer and success are two pages under one root, and the controller sits on the root so that it
// outlasts a switch between them. The success page starts hidden, so opening the root shows the
// offer.
Ref<FormPackMorrin> BuildMatchMorrinPack(Ref<Object> parent) {
  const auto root = Modal(parent, "FormPackMorrin").Hidden();
  const auto pack = root.Add<FormPackMorrin>();
  pack->objPopup = Page(root);
  BuildMorrinOffer(pack->objPopup, pack, BIND(pack, FormPackMorrin, _CloseClick), WhereLogIAP::PackInGame);

  pack->objSuccess = Page(root, "MorrinShow").Hidden();
  // The stage gets a span of one hero, which is why index 0 is the only entry used below. The
  // pointer stays valid because the looks are a static table.
  const HeroStage stage =
      BuildHeroStage(pack->objSuccess, {&LooksOf(Hero::Morrin), 1}, BIND(pack, FormPackMorrin, _CloseClick));
  // With a single hero there is nothing to choose from, so it is switched on here once.
  stage.heroes[0]->SetActive(true);
  pack->myAnimationSuccess = stage.figures[0];
  pack->txtASC = stage.level;
  pack->txtPower = stage.power;
  pack->btn_Ok = stage.ok;
  pack->lst_Audio = ClipBank::Load("FormPackMorrin.lst_Audio");
  pack->audioVoice = root.Add<AudioSource>();
  pack->audioText = AddSound(stage.card, "sound/stamp");
  return pack;
}

Ref<Object> BuildSuccessFlash(Ref<Object> parent) {
  const auto page = Page(parent, "SaleFlash").Hidden();
  // The flash lies over everything in its layer but must not swallow taps while it fades.
  page->blocksRaycasts = false;
  const auto flash = Dimmer(page).Tint(kCream);
  Confetti(page);
  const auto fade = page.Add<TweenAnimation>();
  fade->autoPlay = TweenAnimation::AutoPlay::OnEnable;
  fade->seconds = 0.6f;
  // Opacity starts at 0.7, is 0.35 half way and ends at 0. The tween clears the colour only and
  // does not hide the page.
  fade->apply = [flash](float t) { flash->color.a = 0.7f * (1 - t); };
  return page;
}

}  // namespace

Ref<FormBuySales> BuildLevelSale(Ref<Object> root, Ref<TimerManager> timer) {
  const auto sale = root->Add<FormBuySales>();
  const auto offer = BuildOfferDialog(root, *sale, Upper(Key::Sale), BIND(sale, FormBuySales, _CloseClick), Icon::Coin);
  sale->heroAnimation = offer.figure;
  sale->txt_Soz = Label(offer.well, Style::Title).At(0, 90).Tint(kGold);
  sale->txt_Power = Label(offer.well, Style::Strong).At(0, 15);
  sale->txt_CostDefault = IconLabel(offer.well, Icon::Coin, {}, Style::Heading).Width(300).At(-70, -85).Tint(kMuted);
  // A thin, slightly turned plate over the old price strikes it out.
  Plate(offer.well, kRose, 250, 7).At(-70, -85).Turn(7);
  const auto tag = Picture(offer.well, Icon::Tag, 150).At(190, -80).Rock();
  Label(tag, "-20%", Style::Strong).Width(116);
  // The button's own caption becomes the sale price label, so the sale can write the price there.
  offer.buy.CaptionInto(sale->txt_CostSale).OnClick(BIND(sale, FormBuySales, OnClickUnlock));

  // The countdown that AddHeroOffers puts on the result form uses this same key, so the two must
  // stay equal to follow one offer.
  sale->keyTimeCountDown = FormBuySales::kCountDownKey;
  sale->countDown =
      AddCountDown(root, {.type = Times::Seconds, .DoneCountDown = [sale] { sale->_DoneCountDownTime(); }});
  // Timer and sale are linked both ways in use: the timer gets the dialog's time label and the
  // sale it belongs to.
  timer->txtime_InPopup = offer.timeLeft;
  timer->sale = sale;
  return sale;
}

void BuildMorrinOffer(Ref<Object> parent, Ref<FormPackMorrin> pack, Action close, WhereLogIAP where) {
  const auto offer = BuildOfferDialog(parent, *pack, Upper(Key::HeroPack), std::move(close), {});
  // The constant counts levels from 0 and the player from 1: a value of 3 would give the figure
  // skin level 3 and the text level 4. SetSkinLevel therefore takes it without the 1.
  pack->levelActive = kMorrinPackLevel + 1;
  offer.figure->SetSkinLevel(kMorrinPackLevel);
  AddBenefit(offer.well, 90, Icon::LevelUp, Words(Key::OpenLevel).Then(" " + std::to_string(pack->levelActive)));
  AddBenefit(offer.well, 0, Icon::Heart, Phrase("heroes.more_health"));
  AddBenefit(offer.well, -90, Icon::Swords, Phrase("heroes.stronger_skills"));
  // This offer runs on its own timer component and not on a CountDownTimes like the others.
  parent->Add<TimerPackMorrin>()->txtTime = offer.timeLeft;
  SellWith(offer.buy, BIND(pack, FormPackMorrin, OnClickBuyPack), item::kMorrinPack, where);
}

// Any hero other than Oltar gets the Brask pack, so call it for these two only.
Ref<HeroPack> BuildUnlockPack(Ref<Object> parent, Hero hero, Action close) {
  const bool isOltar = hero == Hero::Oltar;
  const auto root = Page(parent, isOltar ? "OltarHeroPack" : "BraskHeroPack").Hidden();
  Ref<UnlockHeroPack> pack;
  Action buy;
  if (isOltar) {
    pack = root.Add<OltarHeroPack>();
    // The buy action binds to the concrete class, where _BuyClick is named, while pack holds only
    // the base type; hence the lookup on the root.
    buy = BIND(root.Self()->Get<OltarHeroPack>(), OltarHeroPack, _BuyClick);
  } else {
    pack = root.Add<BraskHeroPack>();
    buy = BIND(root.Self()->Get<BraskHeroPack>(), BraskHeroPack, _BuyClick);
  }
  const auto offer = BuildOfferDialog(root, *pack, Upper(Key::HeroPack), std::move(close), {});
  AddBenefit(offer.well, 90, LooksOf(hero).Mask(), Phrase("heroes.yours_for_ever"));
  AddBenefit(offer.well, 0, Icon::Map, Phrase("heroes.own_story"));
  AddBenefit(offer.well, -90, Icon::Swords, Phrase("heroes.own_skills"));
  SellWith(offer.buy, std::move(buy), pack->ItemId(), WhereLogIAP::PackMenu);

  pack->levelActive = 1;
  // Each hero has its own key, so the two offers run down independently.
  pack->keyTimeCountDown = isOltar ? "OltarPack_End" : "BraskPack_End";
  pack->timeCountDownInit = kUnlockPackHours;
  pack->countDown =
      AddCountDown(root, {.txtCountDownTime = offer.timeLeft, .DoneCountDown = [pack] { pack->_DoneCountDownTime(); }});
  return pack;
}

// The timer lives on an object of its own and not in the sale dialog, so it does not depend on
// that dialog being open.
Ref<TimerManager> AddSaleTimer() {
  const auto timer = Object::Create("TimerManager")->Add<TimerManager>();
  timer->key = "timeSaleTransform";
  return timer;
}

void AddHeroOffers(const BattleScene& scene) {
  GameManager& manager = *scene.manager;
  const auto timer = AddSaleTimer();
  // The time under the sale button starts hidden, and the timer holds the label.
  timer->txt_Time = Label(manager.btn_SaleHeroes->Self(), Style::Small).Width(150).Bottom(0, -58).Tint(kGold).Hidden();
  manager.formBuyHeroes = BuildLevelSale(Modal(scene.popups, "FormBuySales").Hidden(), timer);
  manager.formBuyHeroes->img_FadeUi = BuildSuccessFlash(scene.overlay);
  manager.formPackMorrin = BuildMatchMorrinPack(scene.popups);

  const Ref<FormEndGame> result = manager.formEndGame;
  // The result form gets its own countdown under the sale's key, starting from the timer's
  // duration, so that it too is told when the offer ends.
  AddCountDown(result->Self(), {.keyName = FormBuySales::kCountDownKey,
                                .type = Times::Seconds,
                                .initTime = timer->secondToRefill,
                                .DoneCountDown = [result] { result->_DoneCownDownTime(); }});
}

}  // namespace dusk
