/*
 * Builds the tutorial's overlay: a spotlight that points at one button at a time, and two full
 * pages for lessons that have no single button. BuildTutorialOverlay makes the form first, then
 * hands it the table of cues and the three views. The pages send their taps back to the form,
 * while the spotlight gets its parts stored in its own fields. The root and each of the views
 * start hidden, so showing the root alone brings up no lesson.
 */
#include "match/tutorial/form_tut.h"
#include "scenes/shared/common_screens.h"
#include "widgets/kit.h"

namespace dusk {
namespace {

using namespace kit;
using enum FormTut::Highlight;
using enum Spotlight::Side;

// Shared by the blinds and by the shaded picture around the round hole, so that the two meet
// without a visible step in darkness.
constexpr float kShadeOpacity = 0.62f;
constexpr float kCelebrationSeconds = 2.6f;
// The clear strip, the gold line at its edge and the place of the words are all derived from this,
// so they stay in line when it changes.
constexpr float kLevelListWidthPixels = 520;

// The button that each step of a lesson points at, and what it says.
std::map<FormTut::Highlight, Spotlight::Cue> Cues() {
  // Keyed by highlight, one cue for each. The number after a colon tells apart buttons that share
  // a name, and for levels it counts from zero: btnLevel1 has ":0" and btnLevel6 has ":5". Fields
  // left out of a cue keep the defaults of Spotlight::Cue.
  return {
      // In a match. The hero closes the overlay once he does transform.
      {btnTransform, {{"ButtonTransform.HandlerSkill"}, {Phrase("lesson.transform")}, 0, false, Inward, true}},
      {btnHeroes, {{"FormEndGame.BackShop"}, {Phrase("lesson.spend_coins")}, kCelebrationSeconds}},
      {btnBackMenu, {{"FormEndGame.BackHome"}, {Key::NowBackToMainMenuToGetASurpriseThing}, kCelebrationSeconds}},

      // The hero shop.
      {btnUnlock, {{"FormShopHeroes.BuyTransform"}, {Key::UnlockPalloLevel3Now}, 0, true, Left}},
      {btnOkTrans, {{"PopupBuyHeroes.OnOk"}, {Key::TapToContinue}, 1.5f, true, Left}},
      {btnPlayInShop, {{"FormShopHeroes.GoPlay"}, {Key::FeelTheStrengthOfPalloLevel3Now}}},

      // Capsules and teammates.
      {btnCapsule, {{"UIManager.OpenCapsule"}, {Key::YouveUnlockCapsuleFeatureClickHereToOpenIt}}},
      {btnOpenFreeCapsule,
       {{"FormCapsules.OpenCapsule:1"},
        {Key::YouCanGetManyRewardsByOpeningCapsules, Key::OpenANormalCapsuleForFreeNow},
        0,
        true,
        Right}},
      {btnBack, {{"FormTab.OnClickBack"}, {Phrase("lesson.go_back")}, 0, true, Inward, true}},
      {btnTeammate, {{"UIManager.OpenFormKi"}, {Key::YouveUnlockedTeammateFeatureClickHereToOpenIt}}},
      {btnEquip, {{"FormKi.SelectKi:0"}, {Key::HeWillFollowYouInEveryBattlesUseUlvinNow}, 0, true, Right}},

      // Into a story.
      {btnPlayTarok, {{"UIManager.OpenStorySingle:1"}, {Key::ClickHereToContinuePalloAdventure}}},
      {btnPlayMorrin, {{"UIManager.OpenStorySingle:2"}, {Key::ClickHereToPlayMorrinaStory}}},
      {btnLevel1, {{"FormStoryPlay.LoadDataBossLevel:0"}, {Phrase("lesson.pick_level")}, 0, true, Inward, true}},
      {btnLevel2, {{"FormStoryPlay.LoadDataBossLevel:1"}, {Phrase("lesson.pick_level")}, 0, true, Inward, true}},
      {btnLevel6, {{"FormStoryPlay.LoadDataBossLevel:5"}, {Phrase("lesson.pick_level")}, 0, true, Inward, true}},
      {imgbtnPlayGame, {{"PopupLevel.OnclickPlay"}, {Phrase("lesson.play")}, 1, true, Right}},
  };
}

// Everything visible hangs under the shade, so hiding that one page hides the blinds, frame, ring,
// bubble and hand together.
Ref<Spotlight> BuildSpotlight(Ref<Object> root) {
  const auto spotlight = root->Add<Spotlight>();
  const auto shade = Page(root, "Spotlight").Hidden().Into(spotlight->shade);
  for (Ref<Object>& blind : spotlight->blinds) blind = Dimmer(shade, kShadeOpacity).At(0, 0);
  for (Ref<Object>& guard : spotlight->guards) {
    // Transparent but still a raycast target: it takes taps without being seen.
    const auto catcher = Picture(shade, {}).Tint(kClear).Named("Guard");
    catcher->raycastTarget = true;
    guard = catcher;
  }

  spotlight->frame = Group(shade);
  // A negative fill reaches beyond the parent's edges. The soft, pulsing copy goes out by
  // kGlowPixels and the sharp one by 6, and both follow when the frame is resized.
  Picture(spotlight->frame, "ui/frame")
      .Tint(kGold.WithAlpha(0.5f))
      .Fill(-Spotlight::kGlowPixels)
      .Pulse(Spotlight::kGlowPulse, 0.8f);
  Picture(spotlight->frame, "ui/frame").Tint(kGold).Fill(-6);
  spotlight->ring = Group(shade);
  Picture(spotlight->ring, "ui/hole").Tint(kInk.WithAlpha(kShadeOpacity)).Fill();
  Picture(spotlight->ring, "ui/ring")
      .Tint(kGold.WithAlpha(0.5f))
      .Fill(-Spotlight::kGlowPixels)
      .Pulse(Spotlight::kGlowPulse, 0.8f);
  Picture(spotlight->ring, "ui/ring").Tint(kGold).Fill(-6);
  // The bubble is made without words; its caption is kept in the spotlight so that each cue can
  // set its own text.
  spotlight->bubble = Bubble(shade, {}, 840, 170).CaptionInto(spotlight->caption).FontSize(38);
  spotlight->hand = Group(shade);
  PointingHand(spotlight->hand).At(0, 16);
  return spotlight;
}

// A page that a tap anywhere moves on. Its shade leaves a strip along the left edge clear.
Widget<CanvasGroup> TapPage(Ref<Object> root, std::string name, Action next, float clearPixels = 0) {
  const auto page = Page(root, std::move(name)).Hidden();
  // The left margin is 0 by default, which dims the whole page. The scroll lesson passes 520 and
  // so leaves the list beneath it bright.
  Dimmer(page, 0.95f).Fill(clearPixels, 0, 0, 0);
  HitArea(page).OnClick(std::move(next));
  return page;
}

void AddTapHint(Ref<Object> page, float x, float y) {
  Label(page, Key::TapToContinue, Style::Strong).Width(700).At(x, y).Tint(kGold).Pulse();
}

// The hand strokes the hero shop's own list of levels.
Ref<Object> BuildScrollPage(Ref<Object> root, Ref<FormTut> form) {
  const auto page = TapPage(root, "ScrollLesson", BIND(form, FormTut, OnNextTransform), kLevelListWidthPixels);
  // The band is 1080 long and lies flat, so a quarter turn makes it the upright border of the
  // list.
  Picture(page, "ui/band", 1080, 6).Tint(kGold).Turn(90).Left(kLevelListWidthPixels);
  PointingHand(Group(page).Left(380, -40).Bob(150, 1.8f));
  // The bubble and the hint share one group at 520 + 460 = 980, beyond the list's strip.
  const auto words = Group(page).Left(kLevelListWidthPixels + 460);
  Bubble(words, Key::SwipeUpToSelectPalloHigherLevel, 680, 190).FontSize(40);
  AddTapHint(words, 0, -170);
  return page;
}

Ref<Object> BuildTeammatePage(Ref<Object> root, Ref<FormTut> form) {
  const auto page = TapPage(root, "TeammateLesson", BIND(form, FormTut, CloseTutTeammate));
  Rays(page, 700, kTeal).At(0, 150);
  Figure(page, "friends/teammate_0", 3).At(0, 150);
  Label(page, Key::ThatsGreatYouHadATeammate, Style::Title).At(0, -140).Tint(kGold);
  Label(page, Key::HeWillIncrease10HPForYou, Style::Strong).At(0, -230);
  AddTapHint(page, 0, -430);
  return page;
}

}  // namespace

// The form has to exist before the two pages, because their tap handlers are bound to it.
Ref<FormTut> BuildTutorialOverlay(Ref<Object> parent) {
  const auto root = Page(parent, "FormTut").Hidden();
  const auto form = root.Add<FormTut>();
  form->isSet = true;
  form->cues = Cues();
  form->spotlight = BuildSpotlight(root);
  form->imgTutHandScroll = BuildScrollPage(root, form);
  form->imgTutHelpTeammate = BuildTeammatePage(root, form);
  return form;
}

}  // namespace dusk
