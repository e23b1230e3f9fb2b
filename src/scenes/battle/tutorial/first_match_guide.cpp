// The first-match guide: a pedlar's dialogue box, a window for its demonstrations, and a reminder of the current task.
#include "engine/audio/audio_source.h"
#include "engine/time/time.h"
#include "match/game_manager.h"
#include "match/tutorial/guide_tutorial_in_game.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/shared/hooks.h"
#include "widgets/kit.h"

namespace dusk {
namespace {

using namespace kit;
using Guide = GuideTutorialInGame;

constexpr float kDemoScale = 1.15f;

// A window on the sky, with a line under it on what the player's hand does.
Ref<Object> DemoWindow(Ref<Object> root, const Words& how) {
  // The caller draws its demonstration into the returned sky, whose clipping cuts off what moves
  // past the edge. The caption hangs on the window instead, outside that clip.
  const auto window = Panel(root, 1280, 560).At(0, 160).PopIn();
  // The demonstrations lie in front of the tap areas, so a window that took taps would stop the
  // player from going on by tapping it.
  window->raycastTarget = false;
  const auto sky = Group(window).Fill(24, 24, 24, 96).Clip();
  Backdrop(sky, "Background/Sky");
  IconLabel(window, "result/mouse", how, Style::Strong).Bottom(0, 56);
  return sky;
}

// Unlike the other demonstrations, this one has no condition of its own: it is returned hidden,
// and the guide switches it through skeleton_HeroMove.
Ref<Object> BuildMoveDemo(Ref<Object> root) {
  const auto demo = Group(root).Fill().Hidden();
  const auto sky = DemoWindow(demo, Phrase("lesson.how_to_move"));
  const auto hero = Figure(sky, "heroes/tarok", kDemoScale);
  const auto hand = Group(sky);
  Picture(hand, "ui/ring", 90).Tint(kCream).Pulse(0.2f, 0.8f);
  PointingHand(hand);
  WhileShown(demo, [=] {
    // The height swings twice as fast as the width, which draws a figure of eight lying on its
    // side. One round takes about 4.8 seconds (2π / 1.3); at 0.6 seconds the point is near (267,
    // 60).
    const auto pathAt = [](double seconds) {
      return Vec2(380 * std::sin(1.3 * seconds), 60 * std::sin(2.6 * seconds));
    };
    hand.Self()->SetAnchoredPosition(pathAt(Time::Now()));
    // The hero takes the same path 0.35 seconds late, so it visibly trails the hand.
    hero.Self()->SetAnchoredPosition(pathAt(Time::Now() - 0.35));
  });
  return demo;
}

void BuildMeleeDemo(Ref<Object> root, Ref<Guide> guide) {
  const auto demo = Group(root).Fill();
  ShowWhile(demo, [guide] { return guide->idGuide == Guide::kExplainMelee; });
  // Shifting the stage by the negative rest height cancels the hero's own offset, so at kDemoRest
  // the hero stands at the middle height of the window.
  const auto stage = Group(DemoWindow(demo, Phrase("lesson.how_to_strike"))).At(0, -Guide::kDemoRest.y);

  // The guide gets only this group, so it can reach the standing enemy, the struck copy, the
  // impact and the hand only as its children. Keep their order in mind when adding another.
  const auto enemy = Group(stage).At(Guide::kDemoStrike.x + 170, Guide::kDemoStrike.y).Hidden().Into(guide->enemy);
  Figure(enemy, "enemies/kind_1", kDemoScale).Mirror();
  Figure(enemy, "enemies/kind_1", kDemoScale).Mirror().At(30, 10).Turn(-14).Tint(kRose).Hidden();
  Picture(enemy, "fx/impact_8", 220).At(-40, 30).Tint(kGold).Hidden();
  PointingHand(enemy).At(20, -20);
  guide->skeleton_HeroFight =
      Figure(stage, "heroes/tarok", kDemoScale, {}, "idle_2").At(Guide::kDemoRest.x, Guide::kDemoRest.y).Hidden();
}

// Three stages from left to right, asc_0, asc_1 and asc_8, with arrows between them. The rays are
// added before the last figure so that they shine from behind it.
void BuildTransformDemo(Ref<Object> root, Ref<Guide> guide) {
  const auto demo = Group(root).Fill();
  ShowWhile(demo, [guide] { return guide->idGuide == Guide::kExplainTransform; });
  const auto sky = DemoWindow(demo, Phrase("lesson.how_to_transform"));
  Figure(sky, "heroes/tarok", kDemoScale, "asc_0").At(-380, -10);
  Picture(sky, Icon::Next, 90).At(-190, 0).Pulse(0.1f);
  Figure(sky, "heroes/tarok", kDemoScale, "asc_1").At(0, -10);
  Picture(sky, Icon::Next, 90).At(190, 0).Pulse(0.1f);
  Rays(sky, 460, kTeal).At(420, 0);
  Figure(sky, "heroes/tarok", kDemoScale, "asc_8").At(420, -10);
}

void BuildKeysDemo(Ref<Object> root, Ref<Guide> guide) {
  const auto demo = Group(root).Fill();
  ShowWhile(demo, [guide] { return guide->idGuide == Guide::kFarewell; });
  const auto row = Row(DemoWindow(demo, Phrase("lesson.how_to_shoot")), 40);
  // The key caps as the buttons wear them.
  const struct {
    Words key;
    const char* art;
    Phrase name;
  } skills[]{
      {"W", "single", Phrase("lesson.single_shot")},
      {Upper(Phrase("battle.space_key")), "multi", Phrase("lesson.multi_shot")},
      {"Q", "special_1", Phrase("lesson.special")},
  };
  // Each row makes one card: "multi" loads battle/multi_tarok. Three cards of 330 with two gaps of
  // 40 take 1070 of the window's 1280, so a fourth would not fit at this size.
  for (const auto& [key, art, name] : skills) {
    const auto card = Picture(row, "ui/card_dark", 330, 370);
    Picture(card, std::string("battle/") + art + "_tarok", 170).At(0, 75);
    Label(card, name, Style::Strong).At(0, -45);
    Label(Picture(card, "ui/bubble", 190, 76).At(0, -120), key, Style::Body).Tint(kInk);
  }
}

// The box ignores taps for the same reason as the window: they must reach the areas behind it.
void BuildDialogue(Ref<Object> root, Ref<Guide> guide) {
  const auto box = Panel(root, 1500, 260).Bottom(60, 180);
  box->raycastTarget = false;
  Figure(box, "friends/gift_pet", 2.4f).Left(70, 20);
  guide->txt_INfor = Label(box).FontSize(44).Size(1170, 150).Left(260, 22).AlignLeft().AlignTop();
  guide->txt_Next =
      Label(box, Key::TapToContinue, Style::Small).Width(600).BottomRight(60, 48).AlignRight().Tint(kGold).Bob(4, 0.8f);
}

// The flag comes as a pointer to a member, so one function serves both tasks and reads the
// manager's current value at each check. The strip shows only during its own step and goes as soon
// as the flag is set.
void BuildReminder(Ref<Object> parent, Ref<Guide> guide, const Words& task, int step, Ref<GameManager> manager,
                   bool GameManager::*isDone) {
  const auto strip = Picture(parent, "ui/card_dark", 1000, 96).Top(-40, 200).Named("GuideTask").PopIn(0.3f);
  IconLabel(strip, "result/mouse", task, Style::Strong);
  ShowWhile(strip, [=] { return guide->idGuide == step && !((*manager).*isDone); });
}

}  // namespace

void AddFirstMatchGuide(const BattleScene& scene) {
  const auto root = Page(scene.tutorial, "GuideTutorialInGame").Hidden();
  const auto guide = root.Add<Guide>();
  scene.manager->guide_TutNew = guide;
  guide->myAudioSource = root.Add<AudioSource>();
  guide->myAudioSource->clip = AudioClip("sound/type");

  // Until the text is complete the tap area is away, and a tap on the shade hurries the typing.
  Dimmer(root, 0.6f);
  // This area lies under the next one and gets the taps only while that one is away. Both call the
  // same method, so the guide's own state decides what a tap does.
  HitArea(root).OnClick([guide] { guide->OnClickNextGuide(); });
  guide->btnClick = HitArea(root).OnClick(BIND(guide, GuideTutorialInGame, OnClickNextGuide));

  guide->skeleton_HeroMove = BuildMoveDemo(root);
  BuildMeleeDemo(root, guide);
  BuildTransformDemo(root, guide);
  BuildKeysDemo(root, guide);
  BuildDialogue(root, guide);
  // Added after the tap areas, so that it lies in front of them and gets its own taps.
  SecondaryButton(root, Key::Skip)
      .Size(240, 84)
      .TopRight(150, 170)
      .OnClick(BIND(guide, GuideTutorialInGame, OnClickSkipTut));

  // The reminders hang on the tutorial layer and not on the guide's page, so they can stay up
  // while the page is hidden and the player tries the move.
  BuildReminder(scene.tutorial, guide, Phrase("lesson.how_to_move"), Guide::kTryMove, scene.manager,
                &GameManager::nextTutorial);
  BuildReminder(scene.tutorial, guide, Phrase("lesson.how_to_strike"), Guide::kTryMelee, scene.manager,
                &GameManager::isDoneTut_MeleeAtk);
}

}  // namespace dusk
