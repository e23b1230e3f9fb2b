// The popups that a settlement opens over the result screen.
#include "core/util/format.h"
#include "engine/anim/tween_animation.h"
#include "match/game_manager.h"
#include "match/result/form_download.h"
#include "match/result/form_end_game.h"
#include "match/result/form_rate.h"
#include "match/result/form_unlock_morrin.h"
#include "match/result/popup_watch_ads.h"
#include "scenes/battle/result/pieces.h"
#include "scenes/shared/rewards/celebration.h"
#include "scenes/shared/rewards/reward_popups.h"
#include "services/ks_interface.h"
#include "services/service_settings.h"

namespace dusk {
namespace {

using namespace kit;

constexpr float kSpringSeconds = 0.35f;

Widget<Image> TitledPanel(Ref<Object> root, const Words& title, float width, float height) {
  const auto panel = Panel(root, width, height);
  Ribbon(panel, title, 820, Tone::Violet).Top(0, 10);
  return panel;
}

// One hidden modal holds both steps, the question and the thanks. The form gets a spring for each
// panel, so it can bring up either without a second popup.
Ref<FormRate> BuildRatingPrompt(Ref<Object> parent) {
  const auto root = Modal(parent, "FormRate").Hidden();
  const auto form = root.Add<FormRate>();
  form->storePage = ServiceSetting("storePageUrl");
  form->sprStarOn = SpriteOf(Icon::Star);
  form->sprStarOff = SpriteOf(Icon::StarEmpty);

  const auto ask = TitledPanel(root, Key::WedLoveYouFeedback, 1040, 580);
  form->popup = AddSpring(ask, kSpringSeconds);
  Label(ask, Key::TapAStarToRateIt).At(0, 150);
  const auto stars = Row(ask, 20).At(0, 20);
  // Handlers count stars from 1 while the list counts from 0: the third star calls _StarClick with
  // 3 and its face is lstStar[2]. The faces must therefore be pushed in row order.
  for (int star = 1; star <= FormRate::kStarCount; ++star) {
    form->lstStar.push_back(
        IconButton(stars, Icon::StarEmpty, 150).OnClick(BIND(form, FormRate, _StarClick, star)).Face());
  }
  // This button and the next take the same spot on the panel, so they are alternatives; the form
  // holds both to switch between them.
  form->btnClose = SecondaryButton(ask, Key::NotNow).Bottom(0, 120).OnClick(BIND(form, FormRate, Close));
  form->btnRate = PrimaryButton(ask, Upper(Key::RateUs)).Bottom(0, 120).OnClick(BIND(form, FormRate, _RateUsClick));

  const auto thanks = TitledPanel(root, Key::ThankForRating, 1040, 580);
  form->popupThankYou = AddSpring(thanks, kSpringSeconds);
  Picture(thanks, Icon::Heart, 170).At(0, 105).Pulse(0.08f);
  Label(thanks, Key::WishYouHappyGaming, Style::Strong).At(0, -30);
  PrimaryButton(thanks, Key::Ok).Bottom(0, 120).OnClick(BIND(form, FormRate, _OKClick));
  return form;
}

Ref<FormDownload> BuildPromotion(Ref<Object> parent) {
  const auto root = Modal(parent, "FormDownload").Hidden();
  const auto form = root.Add<FormDownload>();
  const auto panel = Dialog(root, Key::Gift, 980, 740, BIND(form, FormDownload, Close));
  // The icon and the empty name label are only a start: the form keeps both so that it can put in
  // the promoted game.
  form->img_Push = Picture(Inset(panel, 230, 230).At(0, 165), Icon::MoreGames, 200);
  form->txt_nameGame = Label(panel, Style::Heading).At(0, 10);
  Label(panel, Key::DownloadNewGameAndClaim).At(0, -55);
  // The amount becomes text once, while the scene is built, so a later change of
  // DownloadRewardCoins would not reach this label.
  const std::string reward = Utils::ConvertToMoneyString(KS_Interface::DownloadRewardCoins);
  IconLabel(panel, Icon::Coin, reward, Style::Title).At(0, -130).Tint(kGold);
  PrimaryButton(panel, Upper(Key::Download)).Bottom(0, 110).OnClick(BIND(form, FormDownload, OnclickDownload));
  return form;
}

// Children are drawn in the order they are added, so the rays and the sun disc must come before
// the figure to stay behind it. The figure is fixed to Morrin and does not follow the profile as
// HeroOfMatch does.
Ref<FormUnlockMorrin> BuildUnlock(Ref<Object> parent) {
  const auto root = Page(parent, "FormUnlockMorrin").Hidden();
  const auto form = root.Add<FormUnlockMorrin>();
  Dimmer(root, 0.98f);
  Rays(root, 1100, kRose).At(0, 90);
  Picture(root, "result/sun_morrin", 540).At(0, 90).Pulse(0.02f, 3);
  Figure(root, "heroes/morrin", 1.9f, "asc_1", "idle_3").At(0, 60).PopIn(0.2f);
  Sparkles(root, 760).At(0, 90);
  Ribbon(root, Upper(Key::UnlockHeroSuccessful), 820, Tone::Gold).At(0, 440).PopIn();
  form->txtHeroName = Label(root, Style::Huge).At(0, -260).Tint(kRose);
  PrimaryButton(root, Key::Ok).At(0, -420).OnClick(BIND(form, FormUnlockMorrin, Ok));
  ConfettiShower(root);
  return form;
}

}  // namespace

// Run this after AddResultScreen, which sets formEndGame. The first line reaches through that form
// into popupWatchAdsWin, so both must exist by then. The other three popups need only the manager
// and the popup layer.
void AddResultPopups(const BattleScene& scene) {
  scene.manager->formEndGame->popupWatchAdsWin->popupReward = BuildCoinReward(scene.popups);
  scene.manager->formDownload = BuildPromotion(scene.popups);
  scene.manager->formRate = BuildRatingPrompt(scene.popups);
  scene.manager->formUnlockMorrin = BuildUnlock(scene.popups);
}

}  // namespace dusk
