/*
 * Builds the video gifts dialog: a progress bar with four gift boxes along it, the contents of
 * each box above, and a button to watch a video. kGiftBoxes is the one source for the thresholds
 * and prizes; the final loop copies it into the UIWatchVideoGetGift component, which the boxes
 * point back to as their parent. Contents are always visible, while a preview bubble with amounts
 * starts hidden at the same height. During a countdown a cover lies over the watch button, and the
 * end of the countdown calls Init on the component again.
 */
#include "core/time/auto_count_down_time_on_day.h"
#include "engine/anim/tween_animation.h"
#include "rewards/popups/ui_reward.h"
#include "rewards/videos/gift_box_watch_ads.h"
#include "rewards/videos/ui_watch_video_get_gift.h"
#include "scenes/menu/rewards/menu_rewards.h"
#include "scenes/shared/rewards/celebration.h"
#include "scenes/shared/rewards/reward_popups.h"
#include "scenes/shared/service_buttons.h"
#include "widgets/kit.h"

namespace dusk {

using namespace kit;

namespace {

using enum RewardType;

constexpr int kBoxes = UIWatchVideoGetGift::kBoxes;
constexpr float kBarPixels = 1200;
constexpr Vec2 kBarCentre{-40, -76};

// The videos are running totals, not steps from the box before, and must rise from box to box.
// Three gifts match the three slots of a preview bubble.
struct Box {
  int videos;
  std::array<RewardItem, 3> gifts;
};

// They stand evenly along the bar, the last at its end.
constexpr std::array<Box, kBoxes> kGiftBoxes{{
    {5, {{{Gold, 1000}, {Bean, 2}, {BoosterHP, 1}}}},
    {20, {{{Gold, 3000}, {Gem, 5}, {BoosterDMG, 3}}}},
    {50, {{{Gold, 8000}, {Gem, 15}, {NormalCapsule, 3}}}},
    {100, {{{Gold, 20000}, {Gem, 40}, {RareCapsule, 3}}}},
}};

// Box 0 stands at -40 + 1200 * (0.25 - 0.5) = -340 and box 3 at -40 + 600 = 560, the right end of
// the bar.
float BoxX(int index) { return kBarCentre.x + kBarPixels * ((index + 1.f) / kBoxes - 0.5f); }

Ref<GiftBoxWatchAds> AddBox(Ref<UIWatchVideoGetGift> gifts, Ref<Object> panel, int index) {
  const auto place = Group(panel, 210, 300).At(BoxX(index), kBarCentre.y + 70);
  const auto box = place.Add<GiftBoxWatchAds>();
  box->myParent = gifts;
  // Ids count from 1, while the arrays of boxes and previews count from 0.
  box->Id = index + 1;
  box->numberMax = kGiftBoxes[index].videos;
  box->arrSpriteBox = {Sprite("video_gifts/box_closed"), Sprite("video_gifts/box_ready")};

  box->objNotify = Halo(place, 320).At(0, 56);
  // The picture gets a holder of its own so that the shaking turns it alone; the glow, the tick
  // and the number stay still. The scale grows with the prize: 0.76, 0.84, 0.92, 1.
  const auto holder = Group(place).At(0, 50).Scale(0.76f + 0.08f * index);
  box->myImage = Picture(holder, box->arrSpriteBox[0]);
  box->animation = holder.Add<TweenAnimation>();
  box->animation->id = GiftBoxWatchAds::kOpenAnimation;
  box->animation->ease = Ease::Linear;
  box->animation->loops = Tween::kForever;
  // Three swings in each loop, fading out. At t = 1/12 the turn is 12 * 1 * 11/12 = 11, and at t =
  // 1 it is 0, so the next loop starts from rest.
  box->animation->apply = [holder](float t) { holder.Turn(12 * std::sin(6 * kPi * t) * (1 - t)); };
  box->objTick = Picture(place, Icon::Check, 130).At(0, 44);
  box->imgInfor = Picture(place, Icon::Info, 50).At(76, -6);
  Picture(place, "wheel/peg", 56).At(0, -70);
  box->txtNumber = Label(place, Style::Strong).At(0, -126);
  place.OnClick(BIND(box, GiftBoxWatchAds, _Click)).Named("GiftBox" + std::to_string(box->Id));
  return box;
}

// What a box holds is always on show; a tap on the box brings the amounts.
void AddContents(Ref<Object> panel, int index) {
  // The pictures are picked by the number of the reward type, so the order of RewardPiles must
  // follow RewardType.
  const auto row = Row(Inset(panel, 270, 110).At(BoxX(index), 222), 4);
  for (const RewardItem& gift : kGiftBoxes[index].gifts)
    Picture(row, RewardPiles().at(static_cast<int>(gift.Type)), 76);
}

Ref<GiftVideo> AddPreview(Ref<Object> panel, int index) {
  // The last box stands at 560, where a bubble 430 wide would reach 775, past the dialog's half
  // width of 750. Held at 500, it ends at 715.
  const auto bubble = Card(panel, 430, 164).Skin("ui/card_teal").At(std::min(BoxX(index), 500.f), 222).Hidden();
  const auto preview = bubble.Named("GiftVideo").Add<GiftVideo>();
  preview->animation = AddSpring(bubble, 0.25f);
  preview->arrSpriteIcon = RewardPiles();
  for (const float x : {-134.f, 0.f, 134.f}) {
    preview->arrIcon.push_back(Picture(bubble, Icon::Coin, 88).At(x, 24));
    preview->arrText.push_back(Label(bubble, Style::Strong).FontSize(30).Width(134).At(x, -42));
  }
  return preview;
}

void AddWatchButton(Ref<UIWatchVideoGetGift> gifts, Ref<Object> panel) {
  const auto pay = Inset(panel, 760, 140).BottomLeft(450, 130);
  Picture(pay, Icon::CoinPile, 110).Left(86).Bob(4);
  Label(pay, Key::GetCoinUpTo, Style::Strong).Size(370, 120).Left(160).AlignLeft();
  gifts->txtCoinUpTo = Label(pay, Style::Title).Width(200).Right(120).Tint(kGold);

  const auto watch = VideoButton(panel, Upper(Key::Watch), Tone::Gold).Size(500, 128).BottomRight(330, 130);
  NoteVideoPlace(watch.OnClick(BIND(gifts, UIWatchVideoGetGift, _WatchVideoClick)), WhereVideoAds::UIWatchVideo);

  const auto cover = Panel(panel, 540, 164).BottomRight(330, 126).Hidden();
  // The cover is larger than the button and made after it, so while shown it takes the presses
  // meant for the button.
  cover->raycastTarget = true;
  Label(cover, Phrase("wheel.more_videos_in"), Style::Small).Top(0, 42).Tint(kMuted);
  gifts->objCountDownTime = cover.Named("AutoCountDownTimeOnDay").Add<AutoCountDownTimeOnDay>();
  gifts->objCountDownTime->txtTime = IconLabel(cover, Icon::Clock, {}, Style::Title).At(0, -16);
  gifts->objCountDownTime->eventDoneCountDown = [gifts] { gifts->Init(); };
}

}  // namespace

Ref<UIWatchVideoGetGift> BuildVideoGifts(Ref<Object> parent) {
  const auto root = Modal(parent, "UIWatchVideoGetGift").Hidden();
  const auto gifts = root.Add<UIWatchVideoGetGift>();
  gifts->UIReward = BuildRewardList(parent);
  gifts->lstGiftRoundFactor = {1, 1.25f, 1.5f, 2};

  const auto panel =
      Dialog(root, Phrase("menu.video_gifts"), 1500, 860, BIND(gifts, UIWatchVideoGetGift, _CloseClick), Tone::Teal);
  Label(panel, Key::WatchVideoToGetMoreGifts, Style::Strong).Width(1300).Top(0, 100);
  gifts->imgFillAmount = ProgressBar(panel, kBarPixels, 44, kGold).At(kBarCentre.x, kBarCentre.y);
  Picture(panel, Icon::Video, 140).At(-590, 40).Rock(4, 2.4f);
  gifts->txtNumberVideoWatched = Label(panel, Style::Heading).Width(220).At(-590, -132).Tint(kGold);
  gifts->txtWarning = Label(panel, Key::PleaseGetAllYourGifts, Style::Strong).At(0, -192).Tint(kRose).Pulse();
  AddWatchButton(gifts, panel);

  // The contents are all made before the first preview. A bubble is wider than the 300 between
  // boxes, so it overlaps its neighbours' contents and has to be drawn over them.
  for (int i = 0; i < kBoxes; ++i) AddContents(panel, i);
  gifts->arrFillStep.back() = 1;
  for (int i = 0; i < kBoxes; ++i) {
    gifts->lstVideoGift[i] = {kGiftBoxes[i].gifts.begin(), kGiftBoxes[i].gifts.end()};
    gifts->arrFillFactor[i] = 100.f / kBoxes;
    // The boxes split the bar into equal parts of 25, though the videos between them differ: 5,
    // 15, 30 and 50. A single video therefore moves the bar less the further along it is.
    gifts->arrFillStep[i] = kGiftBoxes[i].videos - (i > 0 ? kGiftBoxes[i - 1].videos : 0);
    gifts->lstGiftBox[i] = AddBox(gifts, panel, i);
    gifts->lstGiftVideo[i] = AddPreview(panel, i);
  }
  return gifts;
}

}  // namespace dusk
