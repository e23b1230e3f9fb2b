/*
 * Assembles the popups that announce rewards. Each builder makes a hidden root, adds the form
 * component to it, then creates the visuals and stores them in the fields the form works with, and
 * binds its button to the form's click handler. SinglePrize, ThreePrizes and RewardCell make the
 * parts that repeat. Parts that the form has to reveal in its own time, such as frames, lists and
 * OK buttons, start hidden inside the root.
 */
#include "scenes/shared/rewards/reward_popups.h"

#include <array>

#include "core/sound/auto_sounds.h"
#include "core/sound/clip_bank.h"
#include "engine/anim/tween_animation.h"
#include "profile/hero.h"
#include "rewards/popups/form_gift_reward.h"
#include "rewards/popups/form_gift_teammate.h"
#include "rewards/popups/popup_gift.h"
#include "rewards/popups/popup_gift_reward.h"
#include "rewards/popups/popup_reward.h"
#include "rewards/popups/ui_reward.h"
#include "scenes/shared/rewards/celebration.h"
#include "widgets/kit.h"

namespace dusk {

using namespace kit;

namespace {

constexpr int kRewardListCells = 12;

// One prize in its light, under a ribbon. The main component is its amount.
Widget<Text> SinglePrize(Ref<Object> parent, Icon icon) {
  Halo(parent, 760).At(0, 50);
  Ribbon(parent, Upper(Key::Congratulations), 860, Tone::Rose).At(0, 350);
  const auto picture = Picture(parent, icon, 320).At(0, 70).Bob(10).Rock(3, 3.1f);
  Sparkles(parent, 480).At(0, 70);
  const auto amount = Label(parent, Style::Huge).Width(800).At(0, -160).Tint(kGold);
  // The amount becomes the widget's main component and the picture its icon, which is how callers
  // can take the one with Into and the other with IconInto.
  return {amount, {.object = amount, .icon = picture}};
}

// Three prizes that arrive one after the other, under a line on why they were given.
Ref<Object> ThreePrizes(Ref<Object> panel, const char* reason, std::array<Icon, 3> icons,
                        std::array<Ref<Text>, 3>& amounts) {
  const auto list = Group(panel).Fill().Hidden();
  Label(list, Phrase(reason), Style::Strong).Width(880).At(0, 190);
  // The tiles stand at x = -285, 0 and 285 and pop in after 0.2, 0.35 and 0.5 seconds.
  for (int i = 0; i < 3; ++i)
    amounts[i] = RewardTile(list, icons[i], {}, 250).At((i - 1) * 285, 5).PopIn(0.2f + 0.15f * i);
  return list;
}

Ref<PopupGiftReward> RewardCell(Ref<Object> grid) {
  const auto place = Group(grid, 170, 170).Named("PopupGiftReward").Hidden();
  const auto cell = place.Add<PopupGiftReward>();
  cell->canvasGroup = place.Add<CanvasGroup>();
  cell->myAudio = AddSound(place, "sound/reveal");
  // The spring scales the tile and not the cell around it, which keeps its size in the grid. The
  // duration is copied now, so changing durationScale later has no effect on it.
  cell->popup =
      AddSpring(RewardTile(place, Icon::Coin).Into(cell->txtNumber).IconInto(cell->icon), cell->durationScale);
  return cell;
}

}  // namespace

Ref<FormGiftReward> BuildGiftReward(Ref<Object> parent) {
  const auto root = PrizeStage(parent, "FormGiftReward");
  const auto form = root.Add<FormGiftReward>();
  // The sprites follow the order of kGifts, so an index into that list also finds its picture.
  for (const RewardType type : FormGiftReward::kGifts) form->lst_SprGift.push_back(SpriteOf(PileOf(type)));
  // The source starts without a clip; the form gets the reveal clips in a list of their own.
  form->audioSource = AddSound(root, {});
  form->lst_AudioClip = ClipBank::Load("Reward.reveal").Clips();

  const auto frame = Group(root).Hidden();
  // The spring scales the frame alone. Confetti and button hang on the root and keep their size.
  form->frame = AddSpring(frame, 0.4f);
  SinglePrize(frame, Icon::CoinPile).Into(form->txt_Gift).IconInto(form->img_Gift);
  Confetti(root).At(0, 70);
  form->obj_btnOk =
      PrimaryButton(root, Upper(Key::Ok)).At(0, -340).Hidden().PopIn().OnClick(BIND(form, FormGiftReward, OnClickOk));
  return form;
}

Ref<FormGiftTeammate> BuildGiftTeammate(Ref<Object> parent) {
  const auto root = PrizeStage(parent, "FormGiftTeammate");
  const auto form = root.Add<FormGiftTeammate>();
  root.Add<AudioControl>(AddSound(root, "sound/level_up"));

  Halo(root, 820, kTeal).At(0, 70).PopIn();
  Ribbon(root, Upper(Phrase("rewards.new_teammate")), 860, Tone::Teal).At(0, 400).PopIn();
  // All the teammates stand hidden on the same spot, and the index in lstTeamate is the number in
  // the rig's name: entry 2 is "friends/teammate_2".
  for (int i = 0; i < kTeammateCount; ++i) {
    const auto art = Group(root).At(0, 70).Hidden().PopIn(0.2f);
    Figure(art, "friends/teammate_" + std::to_string(i), 3.2f);
    form->lstTeamate.push_back(art);
  }
  Sparkles(root, 560).At(0, 70);
  Confetti(root).At(0, 70);
  Label(root, Key::CongratulationsYouCeruitedANewTeammate, Style::Heading).Size(1300, 120).At(0, -220).PopIn(0.5f);
  form->btn_Ok =
      PrimaryButton(root, Upper(Key::Ok)).At(0, -370).Hidden().PopIn().OnClick(BIND(form, FormGiftTeammate, OnClickOk));
  return form;
}

Ref<PopupGift> BuildVipGift(Ref<Object> parent) {
  const auto root = Modal(parent, "PopupGift").Hidden();
  const auto form = root.Add<PopupGift>();
  Halo(root, 640).At(0, 300);
  Picture(root, Icon::Crown, 210).At(0, 380).Rock(4, 2.4f).PopIn(0.1f);
  const auto panel = Dialog(root, {}, 1000, 660, Tone::Rose).At(0, -90).CaptionInto(form->txtTitle);
  // The icons fix what each amount means, and the two lists differ: lstTextGift runs coins, beans,
  // gems, while lstTextList runs gems, coins, beans.
  form->objDailyList =
      ThreePrizes(panel, "rewards.vip_thanks", {Icon::CoinPile, Icon::BeanPile, Icon::GemPile}, form->lstTextGift);
  form->objList =
      ThreePrizes(panel, "rewards.vip_reached", {Icon::GemPile, Icon::CoinPile, Icon::BeanPile}, form->lstTextList);
  PrimaryButton(panel, Upper(Key::Ok)).Bottom(0, 110).OnClick(BIND(form, PopupGift, OnClickOk));
  Confetti(root).At(0, 200);
  return form;
}

Ref<PopupReward> BuildCoinReward(Ref<Object> parent) {
  const auto root = PrizeStage(parent, "PopupReward");
  const auto popup = root.Add<PopupReward>();
  popup->myAudio = AddSound(root, "sound/coin_reward");

  const Ref<Object> frame = popup->form = Group(root);
  popup->txtNumberCoin = SinglePrize(frame, Icon::CoinBag);
  const auto on = AddSpring(frame, 0.45f);
  // Two tweens share the frame, one to open and one to close, and the ids tell them apart. Each
  // reports its end to the popup through its own callback.
  on->id = PopupReward::kOn;
  on->onComplete = [popup] { popup->_DoneFormOn(); };
  const auto off = frame->Add<TweenAnimation>();
  off->id = PopupReward::kOff;
  off->seconds = 0.3f;
  off->ease = Ease::InBack;
  // InBack first dips below 0, so 1 - t rises above 1 and the frame swells a little before it
  // shrinks to nothing.
  off->apply = [frame](float t) { frame->SetLocalScale(1 - t); };
  off->onComplete = [popup] { popup->_DoneFormOff(); };

  Confetti(root).At(0, 70);
  popup->objTextTapToContinue = Label(root, Key::TapToContinue, Style::Heading).At(0, -340).Pulse();
  // Added last, so that it lies over the rest of the popup and a tap on the prize counts too.
  popup->objButtonTapToContinue = HitArea(root).OnClick(BIND(popup, PopupReward, _TapToContinueClick));
  return popup;
}

Ref<UIReward> BuildRewardList(Ref<Object> parent) {
  const auto root = Modal(parent, "UIReward").Hidden();
  const auto list = root.Add<UIReward>();
  list->openAudioSource = AddSound(root, "sound/gift_open");
  // Indexed by RewardType, as RewardPiles keeps the order of the enum.
  list->lstIconReward = RewardPiles();

  const auto stage = Group(root).At(0, 30).Scale(1.35f);
  const auto frame = Panel(stage, 1180, 0).Into(list->popup);
  Glow(frame, kGold.WithAlpha(0.35f), 0).Fill(30).Pulse(0.04f, 1.6f);
  Ribbon(frame, Upper(Key::Congratulations), 820, Tone::Rose).Top(0, -6).Scale(0.8f);
  list->grid = Grid(stage, 1, 14).At(0, -10);
  // The cells are made in advance and stay hidden until they are wanted; there are twelve for the
  // list to draw on.
  for (int i = 0; i < kRewardListCells; ++i) list->lstGiftReward.push_back(RewardCell(list->grid->Self()));
  list->btnOk =
      PrimaryButton(stage, Upper(Key::Ok)).Size(300, 92).Hidden().PopIn().OnClick(BIND(list, UIReward, _OKClick));
  Confetti(root).At(0, 150);
  return list;
}

}  // namespace dusk
