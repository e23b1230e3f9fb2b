// The result screen's panel: the title, the total and where it came from, and under it the offer of a bonus.
#include "core/util/format.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween_animation.h"
#include "match/game_manager.h"
#include "match/result/form_end_game.h"
#include "match/result/popup_watch_ads.h"
#include "match/tutorial/form_tut.h"
#include "scenes/battle/result/pieces.h"
#include "scenes/shared/hooks.h"
#include "scenes/shared/rewards/celebration.h"
#include "scenes/shared/service_buttons.h"

namespace dusk {
namespace {

using namespace kit;

constexpr Vec2 kPanelPlace{390, 150};
// The advice, the bonus offer and its receipt all take this place. Its top edge, at -150, lies 15
// pixels under the panel, which ends at -135, so a taller panel needs the strip moved down.
constexpr Vec2 kStripPlace{390, -235};
constexpr float kPanelWidthPixels = 1020;

// Child 0 is the icon, 1 the amount and 2 the caption.
Widget<Image> Tile(Ref<Object> row, Icon icon, const Words& caption, const char* skin = "ui/card_light") {
  const auto tile = Picture(row, skin, 220, 220);
  Picture(tile, icon, 100).At(0, 50);
  // Left empty for the caller to fill, and reached by its place among the children, so nothing may
  // be added before it.
  Label(tile, Style::Strong).At(0, -20);
  Label(tile, caption, Style::Tiny).Size(204, 56).At(0, -66).Tint(kCream);
  return tile;
}

// What is paid on top of the total.
Widget<Image> ExtraTile(Ref<Object> row, Icon icon, const Words& caption, const char* skin) {
  const auto tile = Tile(row, icon, caption, skin).Hidden();
  // The plus is added after the three parts of the plain tile, which keep their indexes.
  Picture(Picture(tile, "ui/round_teal", 56).TopLeft(16, 16), Icon::Plus, 36);
  return tile;
}

// Works for any tile made above, as it counts on the amount being child 1.
Ref<Text> AmountOf(Ref<Object> tile) { return tile->Child(1)->Get<Text>(); }

void BuildTotal(Ref<Object> panel, Ref<FormEndGame> form) {
  form->txt_Title_TotalCoin = Label(panel, Upper(Key::TotalCoin), Style::Strong).At(0, 165).Tint(kMuted);
  const auto well = Inset(panel, 700, 130).At(0, 66);
  Glow(well, kGold.WithAlpha(0.45f), 240).Left(80);
  form->img_Gold = Picture(well, Icon::CoinPile, 140).Left(80);
  form->txt_GoldTotal = Label(well, Style::Huge).FontSize(96).Size(440, 124).At(30, 2).Tint(kGold);
  // Each part gets its own state under a name that the form knows, so that they can be played one
  // after another instead of all together.
  SpringsUp(form->txt_Title_TotalCoin->Self(), FormEndGame::kTextState);
  SpringsUp(form->img_Gold->Self(), FormEndGame::kImageState);
  SpringsUp(form->txt_GoldTotal->Self(), FormEndGame::kTextState);

  const auto stamp = Picture(well, Icon::X2, 150).Right(10, 20).Turn(-12).Hidden().Into(form->img_chugnnhan);
  const auto slam = [stamp](float t) {
    // It falls slowly at first and then fast, like a stamp: halfway through it is still 2.75 times
    // its size and half transparent, and it reaches its true size as it becomes solid.
    stamp.Scale(Lerp(3.f, 1.f, Eased(Ease::InCubic, t)));
    stamp->color.a = t;
  };
  stamp.Add<Animator>()->AddState(std::string(FormEndGame::kStampState), {.seconds = 0.6f, .sample = slam});
}

void BuildTiles(Ref<Object> panel, Ref<FormEndGame> form, Ref<GameManager> manager) {
  const auto row = Row(panel, 20).At(0, -135);
  const auto level = Tile(row, Icon::Coin, Key::LevelCoins);
  const auto enemies = Tile(row, Icon::Swords, Phrase("result.enemy_coins"));
  // The coins are earned during the match, long after this screen is built, so the amounts are
  // read each time the row comes into sight.
  WhenShown(row, [=] {
    AmountOf(level)->text = Utils::ConvertToMoneyString(manager->goldLevel);
    AmountOf(enemies)->text = Utils::ConvertToMoneyString(manager->goldEarns);
  });

  const auto bonus = ExtraTile(row, Icon::Gem, Key::FirstWinBonus, "ui/card_gold");
  // The entries count by position: the tile, its amount, then the tile again.
  manager->lstBonus = {bonus, bonus.Self()->Child(1), bonus};
  // The gem comes first, whatever the field's name suggests.
  form->sprGoldGem = {SpriteOf(Icon::Gem), SpriteOf(Icon::Coin)};
  form->txt_Title_First = bonus.Self()->Child(2)->Get<Text>();
  // The amount and the caption spring up on their own, while the icon just comes with the tile.
  for (const int child : {1, 2}) SpringsUp(bonus.Self()->Child(child), FormEndGame::kBonusTextState);

  // The level tile takes index 0 here and has no entry in the list of animations. The two lists
  // are therefore one apart: the gem is 1 here and 0 there, the rare capsule 5 here and 4 there.
  manager->lstReward = {level};
  for (const Icon icon : {Icon::Gem, Icon::BoosterHp, Icon::BoosterDmg, Icon::Capsule, Icon::CapsuleRare}) {
    const auto loot = ExtraTile(row, icon, Phrase("result.loot"), "ui/card_teal");
    Sparkles(loot, 130).At(0, 50);
    manager->lstReward.push_back(loot);
    form->lst_AnimReward.push_back(SpringsUp(loot, FormEndGame::kImageState));
  }
}

void BuildAdvice(Ref<Object> root, Ref<GameManager> manager) {
  const auto strip = Card(root, kPanelWidthPixels, 170).At(kStripPlace.x, kStripPlace.y);
  Picture(strip, Icon::LevelUp, 110).Left(95).Bob();
  Label(strip, Key::Tip7).Size(800, 130).Left(180).AlignLeft();
  // It belongs to the root and not to the panel, and follows the result by itself, so it gives up
  // its place after a win.
  ShowWhile(strip, [manager] { return !manager->isWin; });
}

}  // namespace

void BuildPayoutPanel(Ref<Object> root, Ref<FormEndGame> form, Ref<GameManager> manager) {
  const auto panel = Panel(root, kPanelWidthPixels, 570).At(kPanelPlace.x, kPanelPlace.y).PopIn();
  const auto title = Ribbon(panel, {}, 700).Top(0, 0).Scale(1.25f).FaceInto(form->img_Title);
  // Index 0 is the ribbon of a defeat and index 1 that of a win.
  form->sprTitles = {Sprite(LookOf(Tone::Violet).ribbon), Sprite(LookOf(Tone::Gold).ribbon)};
  // The result is not known when the screen is built, so the words and the outline in matching
  // colour are chosen on showing.
  WhenShown(title, [=] {
    Upper(manager->isWin ? Phrase("result.victory") : Phrase("result.defeat")).ShowOn(title);
    title->outlineColor = LookOf(manager->isWin ? Tone::Gold : Tone::Violet).outline;
  });
  BuildTotal(panel, form);
  BuildTiles(panel, form, manager);
  BuildAdvice(root, manager);
}

// It lies beside the payout instead of over it, so that it never stands between the player and the next match.
void BuildBonusOffer(Ref<Object> root, Ref<FormEndGame> form, Ref<GameManager> manager) {
  const auto card = Card(root, kPanelWidthPixels, 170).At(kStripPlace.x, kStripPlace.y).Skin("ui/card_teal");
  const auto popup = card.Named("PopupWatchAds").Hidden().Add<PopupWatchAds>();
  // BuildBonusReceipt takes the popup from this field, so the offer has to be built before the
  // receipt.
  form->popupWatchAdsWin = popup;
  popup->minPercent = 30;
  popup->maxPercent = 50;
  popup->BG = AddSpring(card, 0.35f);
  // The popup hears of it when the card's spring has come to rest.
  popup->BG->onComplete = [popup] { popup->_DoneOnBG(); };

  Picture(card, Icon::CoinBag, 130).Left(95).Rock();
  Label(card, Key::WantAReward, Style::Strong).Width(420).Left(180, 36).AlignLeft();
  const auto amount = Label(card, Style::Title).Width(420).Left(180, -28).AlignLeft().Tint(kGold);
  // Read once the card comes into sight, so the popup's coins must be settled before it is shown.
  WhenShown(card, [=] { amount->text = "+" + Utils::ConvertToMoneyString(popup->coin); });

  popup->objButtonWatchAds = VideoButton(card, Upper(Key::Watch))
                                 .Size(330, 92)
                                 .Right(235, 24)
                                 .OnClick(BIND(popup, PopupWatchAds, _WatchAdsClick));
  NoteVideoPlace(popup->objButtonWatchAds, WhereVideoAds::GiftEndGame);
  popup->objTextNoThanks = Label(card, Key::NoThank, Style::Small)
                               .Size(330, 48)
                               .Right(235, -50)
                               .OnClick(BIND(popup, PopupWatchAds, _CloseClick));
  // The cross and the words of refusal lead to the same handler, so both ways out end alike.
  popup->objButtonClose = CloseButton(card).Size(68).TopRight(10, 10).OnClick(BIND(popup, PopupWatchAds, _CloseClick));

  // A lesson's shade must not cost the player the offer.
  const auto lift = card.Add<Canvas>(Canvas::kFrontOrder + 1);
  // The card is lifted above the front layer just while the spotlight is lit. The tutorial form is
  // looked up inside the callback, so it may be entered in the manager after this card is built.
  WhileShown(card, [=] { lift->SetEnabled(manager->formTuts->spotlight->IsLit()); });
}

// Once paid, the bonus stays in sight in the offer's place, so that the total still adds up.
void BuildBonusReceipt(Ref<Object> root, Ref<FormEndGame> form) {
  // Copied while building, so a popup entered in the form later would not be seen here.
  const Ref<PopupWatchAds> popup = form->popupWatchAdsWin;
  // The receipt is 50 pixels lower in height than the offer, and the shift of 25 puts its top edge
  // at the same -150.
  const auto card = Card(root, kPanelWidthPixels, 120).At(kStripPlace.x, kStripPlace.y + 25).Skin("ui/card_teal");
  Picture(card, Icon::CoinBag, 96).Left(95);
  Label(card, Phrase("result.video_bonus"), Style::Strong).Width(420).Left(180).AlignLeft();
  const auto amount = Label(card, Style::Title).Width(300).Right(130).AlignRight().Tint(kGold);
  Picture(card, Icon::Check, 64).Right(60);
  WhenShown(card, [=] { amount->text = "+" + Utils::ConvertToMoneyString(popup->coin); });
  // The popup's own flag decides, so the receipt needs no call from the offer when the bonus is
  // paid.
  ShowWhile(card, [popup] { return popup->isPaid; });
}

}  // namespace dusk
