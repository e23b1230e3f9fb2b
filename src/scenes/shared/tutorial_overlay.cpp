#include "match/tutorial/form_tut.h"
#include "scenes/shared/common_screens.h"
#include "widgets/kit.h"

namespace dusk {
namespace {

using namespace kit;
using enum FormTut::Highlight;

constexpr float kShadeOpacity = 0.72f;
constexpr float kCelebrationSeconds = 2.6f;

// The button that each step of a lesson points at, and what it says.
std::map<FormTut::Highlight, Spotlight::Cue> Cues() {
  return {
      // In a match. The hero closes the overlay once he does transform.
      {btnTransform, {{"ButtonTransform.HandlerSkill"}, {Phrase("lesson.transform")}, 0, false}},
      {btnHeroes, {{"FormEndGame.BackShop"}, {Phrase("lesson.spend_coins")}, kCelebrationSeconds}},
      {btnBackMenu, {{"FormEndGame.BackHome"}, {Key::NowBackToMainMenuToGetASurpriseThing}, kCelebrationSeconds}},

      // The hero shop.
      {btnUnlock, {{"FormShopHeroes.BuyTransform"}, {Key::UnlockPalloLevel3Now}}},
      {btnOkTrans, {{"PopupBuyHeroes.OnOk"}, {Key::TapToContinue}, 1}},
      {btnPlayInShop, {{"FormShopHeroes.GoPlay"}, {Key::FeelTheStrengthOfPalloLevel3Now}}},

      // Capsules and teammates.
      {btnCapsule, {{"UIManager.OpenCapsule"}, {Key::YouveUnlockCapsuleFeatureClickHereToOpenIt}}},
      {btnOpenFreeCapsule,
       {{"FormCapsules.OpenCapsule:1"},
        {Key::YouCanGetManyRewardsByOpeningCapsules, Key::OpenANormalCapsuleForFreeNow}}},
      {btnBack, {{"FormTab.OnClickBack"}, {Phrase("lesson.go_back")}}},
      {btnTeammate, {{"UIManager.OpenFormKi"}, {Key::YouveUnlockedTeammateFeatureClickHereToOpenIt}}},
      {btnEquip, {{"FormKi.SelectKi:0"}, {Key::HeWillFollowYouInEveryBattlesUseUlvinNow}}},

      // Into a story.
      {btnPlayTarok, {{"UIManager.OpenStorySingle:1"}, {Key::ClickHereToContinuePalloAdventure}}},
      {btnPlayMorrin, {{"UIManager.OpenStorySingle:2"}, {Key::ClickHereToPlayMorrinaStory}}},
      {btnLevel1, {{"FormStoryPlay.LoadDataBossLevel:0"}, {Phrase("lesson.pick_level")}}},
      {btnLevel2, {{"FormStoryPlay.LoadDataBossLevel:1"}, {Phrase("lesson.pick_level")}}},
      {btnLevel6, {{"FormStoryPlay.LoadDataBossLevel:5"}, {Phrase("lesson.pick_level")}}},
      {imgbtnPlayGame, {{"PopupLevel.OnclickPlay"}, {Phrase("lesson.play")}}},
  };
}

Ref<Spotlight> BuildSpotlight(Ref<Object> root) {
  const auto spotlight = root->Add<Spotlight>();
  const auto shade = Page(root, "Spotlight").Hidden().Into(spotlight->shade);
  for (Ref<Object>& blind : spotlight->blinds) blind = Dimmer(shade, kShadeOpacity).At(0, 0);

  spotlight->frame = Group(shade);
  Picture(spotlight->frame, "ui/frame").Tint(kGold.WithAlpha(0.5f)).Fill(-18).Pulse(0.05f, 0.8f);
  Picture(spotlight->frame, "ui/frame").Tint(kGold).Fill(-6);
  spotlight->bubble = Bubble(shade, {}, 840, 170).CaptionInto(spotlight->caption).FontSize(38);
  spotlight->hand = Group(shade);
  PointingHand(spotlight->hand).At(0, 16);
  return spotlight;
}

// A page that a tap anywhere moves on.
Widget<CanvasGroup> TapPage(Ref<Object> root, std::string name, Action next) {
  const auto page = Modal(root, std::move(name)).Tint(kInk.WithAlpha(0.94f)).Hidden();
  HitArea(page).OnClick(std::move(next));
  Label(page, Key::TapToContinue, Style::Strong).Bottom(0, 110).Tint(kGold).Pulse();
  return page;
}

Ref<Object> BuildScrollPage(Ref<Object> root, Ref<FormTut> form) {
  const auto page = TapPage(root, "ScrollLesson", BIND(form, FormTut, OnNextTransform));
  for (int level = 0; level < 3; ++level) {
    const auto cell = Picture(page, level == 2 ? "ui/card_gold" : "ui/card", 220, 200).At(-330, 260 - 220 * level);
    Picture(cell, "portraits/heroes/tarok_" + std::to_string(level), 170);
  }
  PointingHand(Group(page).At(-230, -20).Bob(150, 1.8f));
  Bubble(page, Key::SwipeUpToSelectPalloHigherLevel, 680, 190).At(300, 60).FontSize(40);
  return page;
}

Ref<Object> BuildTeammatePage(Ref<Object> root, Ref<FormTut> form) {
  const auto page = TapPage(root, "TeammateLesson", BIND(form, FormTut, CloseTutTeammate));
  Rays(page, 700, kTeal).At(0, 150);
  Figure(page, "friends/teammate_0", 3).At(0, 150);
  Label(page, Key::ThatsGreatYouHadATeammate, Style::Title).At(0, -140).Tint(kGold);
  Label(page, Key::HeWillIncrease10HPForYou, Style::Strong).At(0, -230);
  return page;
}

}  // namespace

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
