/*
 * Builds the free rewards screen: a row of four offers above a row of two links, on a board moved
 * by a PanelMover. Two offers play videos and lose their button during a cooldown; the other two
 * lead to the daily gift and the prize wheel. The FormFreeCoins component owns the cooldowns, link
 * addresses and most click handlers, so it is created before the widgets that bind to it. Which
 * links appear is decided anew at each showing of the form.
 */
#include "engine/ui/panel_mover.h"
#include "rewards/reward_item.h"
#include "rewards/videos/form_free_coins.h"
#include "scenes/menu/rewards/menu_rewards.h"
#include "scenes/shared/hooks.h"
#include "scenes/shared/rewards/celebration.h"
#include "scenes/shared/service_buttons.h"
#include "screens/motion/move_groups.h"
#include "screens/ui_manager.h"
#include "services/service_settings.h"
#include "widgets/kit.h"

namespace dusk {

using namespace kit;

namespace {

constexpr Vec2 kButtonPixels{330, 104};
constexpr float kButtonInsetPixels = 86;

// A card with room for a button at its foot. Its symbol is the big picture.
Widget<Image> Offer(Ref<Object> row, const Words& title, Icon icon, Color light, const Words& line, Style style) {
  // The new card is already in the row when its children are counted, so the first card passes
  // 0.21 to PopIn and the second 0.27. The count also sets the bobbing, which keeps neighbouring
  // symbols out of step.
  const auto card = Card(row, 404, 580).PopIn(0.15f + 0.06f * row->ChildCount());
  Label(card, title, Style::Heading).Width(360).Top(0, 62);
  Halo(card, 360, light).At(0, 66);
  const auto picture = Picture(card, icon, 220).At(0, 66).Bob(7, 2.2f + 0.2f * row->ChildCount());
  Label(card, line, style).Size(360, 88).At(0, -94).Tint(style == Style::Title ? kGold : kCream);
  // The result carries both the card, on which callers put their buttons, and the picture, which
  // they reach as the symbol.
  return {picture, {.object = card, .icon = picture}};
}

template <class T>
Widget<T> AtFoot(const Widget<T>& widget) {
  return widget.Size(kButtonPixels.x, kButtonPixels.y).Bottom(0, kButtonInsetPixels);
}

void AddVideo(Ref<Object> card, RestingVideo& video, Tone tone, Action watch) {
  const auto button = AtFoot(VideoButton(card, Upper(Key::Watch), tone)).OnClick(std::move(watch));
  NoteVideoPlace(button, WhereVideoAds::ShopFree);
  // The clock takes the button's exact place and starts hidden. The hook below switches just the
  // button, not this panel.
  video.panel = AtFoot(Inset(card, 0, 0)).Hidden();
  video.label = IconLabel(video.panel, Icon::Clock);
  // Runs for as long as the card shows, so the button returns by itself once the cooldown ends.
  // The hook keeps a reference to video, which must therefore be a member of the form and not a
  // local.
  WhileShown(card, [button, &video] { button.Hidden(video.cooldown.IsRunning()); });
}

Widget<Image> LinkStrip(Ref<Object> row, Icon icon, const Words& words) {
  const auto strip = Card(row, 836, 150);
  Picture(strip, icon, 100).Left(84).Rock();
  Label(strip, words, Style::Strong).Size(270, 120).Left(154).AlignLeft();
  return strip;
}

// Each shows only when its address is known.
void AddLinks(Ref<FormFreeCoins> form, Ref<Object> row) {
  const auto join = LinkStrip(row, Icon::Teammate, Key::JoinOurCommunity);
  form->txtGoldJoinGroup = Label(join, GainText(FormFreeCoins::kJoinCoins), Style::Strong).Width(130).Tint(kGold);
  Picture(Wrap(form->txtGoldJoinGroup->Self()).Right(346, -28), Icon::Coin, 56).At(0, 52);
  SecondaryButton(join, {})
      .Size(250, 92)
      .Right(150)
      .CaptionInto(form->txtJoinGroup)
      .OnClick(BIND(form, FormFreeCoins, JoinCommunity));

  const auto rate = LinkStrip(row, Icon::Star, Phrase("wheel.enjoying"));
  form->btnRate = SecondaryButton(rate, {})
                      .Size(300, 92)
                      .Right(175)
                      .CaptionInto(form->txtRate)
                      .OnClick(BIND(form, FormFreeCoins, Rate));

  form->communityAppLink = ServiceSetting("communityAppUrl");
  form->storePage = ServiceSetting("storePageUrl");
  // The hook sits on the form, not on the row, because the row may be switched off here and must
  // be able to come back at a later showing. With neither address known both strips are hidden and
  // the row goes too.
  WhenShown(form->Self(), [=] {
    join.Hidden(!IsWebAddress(form->str_linkGrJoin));
    rate.Hidden(form->storePage.empty());
    row->SetActive(join.Self()->IsActive() || rate.Self()->IsActive());
  });
}

}  // namespace

Ref<FormFreeCoins> BuildFreeRewards(const MenuScene& scene) {
  const auto root = Modal(scene.screens, "FormFreeCoins").Tint(kInk.WithAlpha(0.35f)).Hidden();
  const auto form = root.Add<FormFreeCoins>();
  form->SetTabs(TabId::kFreeRewards, TabId::kHome);
  form->popupInfor = scene.ui->popupInfor;

  const auto board = Group(root, 1800, 940).At(0, -52);
  form->animFreeCoin = root.Add<GEAnimFreeCoin>();
  form->animFreeCoin->animScrollView = board.Add<PanelMover>(PanelMover::Edge::Right);
  const auto column = Column(board, 22);
  Ribbon(column, Phrase("wheel.free_rewards"), 760, Tone::Teal);

  // Four cards of 404 with gaps of 28 take 1700, the same as the two link strips of 836 with one
  // gap, so both rows end flush.
  const auto offers = Row(column, 28).Size(1800, 580);
  AddVideo(Offer(offers, Key::FreeCoin, Icon::CoinBag, kGold, GainText(FormFreeCoins::kVideoCoins), Style::Title),
           form->coinVideo, Tone::Gold, BIND(form, FormFreeCoins, WatchVideo));
  AddVideo(Offer(offers, Phrase("wheel.free_gem"), Icon::Gem, kTeal, GainText(1), Style::Title), form->gemVideo,
           Tone::Teal, BIND(form, FormFreeCoins, WatchVideoToEarnGem));
  const auto gift = Offer(offers, Key::DailyGift, Icon::Calendar, kRose, Phrase("wheel.daily_pitch"), Style::Small);
  AtFoot(SecondaryButton(gift, Upper(Key::Open))).OnClick(BIND(form, FormFreeCoins, _DailyGiftClick));
  const auto wheel =
      Offer(offers, Key::LuckyWheelGetGift, Icon::Wheel, kViolet, Phrase("wheel.spin_pitch"), Style::Small);
  wheel.Symbol().Spin(-30);
  AtFoot(SecondaryButton(wheel, Upper(Key::Spin))).OnClick(BIND(scene.ui, UIManager, OpenLuckyWheel));

  AddLinks(form, Row(column, 28).Size(1800, 150));
  return form;
}

}  // namespace dusk
