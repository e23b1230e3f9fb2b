/*
 * Starts hero actions through ActionSkill, lets them run and checks what they cost, how often they
 * strike, what they shut out and that they end. BeginAs sets up a battle with the given hero and
 * the transformation level he owns. The ki, the combo count, the foe's health and IsBusy then tell
 * what the action did. Several tests start one action on top of another, where the end of the
 * first could disturb the second.
 */
#include "engine/anim/skeleton.h"
#include "match/buttons/button_manager.h"
#include "support/hero_fixture.h"

namespace dusk {
namespace {

using HeroActions = HeroTest;

TEST_F(HeroActions, EveryActionOfEveryHeroLandsItsBlowsEndsAndLeavesNothingBehind) {
  struct Case {
    int action, leastBlows, mostBlows;
  };
  // The range for the melee follows from its combos: two strikes give 2 + 4 = 6 blows, three give
  // 2 + 2 + 4 = 8.
  constexpr Case kCases[] = {{kActionSingleShot, 1, 1}, {kActionMultiShot, 1, 5}, {kActionMelee, 6, 8},
                             {kActionSpecial1, 4, 4},   {kActionSpecial2, 5, 6},  {kActionFinal, 5, 5}};
  const auto objectCount = [] { return Object::FindAll<Graphic>().size(); };
  for (int id = 1; id <= kPlayableHeroCount; ++id) {
    for (const Case& test : kCases) {
      SCOPED_TRACE(fmt::format("hero {}, action {}", id, test.action));
      BeginAs(id);
      // The count starts at 1, so the blows are what it gains on top of that.
      view->SetCountCombo(1);
      const auto before = objectCount();
      hero->ActionSkill(test.action);
      // Of these actions the melee is the one that costs no ki.
      EXPECT_EQ(view->Mana < view->MaxManaPL, test.action != kActionMelee);
      Play(9);
      EXPECT_GE(view->CountCombo() - 1, test.leastBlows);
      EXPECT_LE(view->CountCombo() - 1, test.mostBlows);
      EXPECT_FALSE(IsBusy());
      EXPECT_TRUE(hero->capsulecoll->IsEnabled());
      EXPECT_LE(objectCount(), before + 2);  // the sky's drifting pieces come and go
    }
  }
}

TEST_F(HeroActions, AMeleeComboStepsToItsNextStrikeOnlyWhileItsStrikesLand) {
  constexpr Vec3 kOutOfReach{5, 8, 0};
  // With 3 the foe is never moved, as no combo has more than three strikes.
  for (const std::size_t landing : {0, 1, 3}) {
    SCOPED_TRACE(fmt::format("{} strikes land", landing));
    BeginAs(2);
    view->SetCountCombo(0);
    hero->ActionSkill(kActionMelee);
    std::vector<std::string> strikes;
    bool waitsBesideTheEnemy = false;
    for (int frame = 0; frame < 39; ++frame) {
      Frames(1);
      const std::string& now = hero->nameAnimation;
      // An animation spans several frames; comparing it with the last entry records it once.
      if (now.starts_with("skill_melee") && (strikes.empty() || strikes.back() != now)) {
        strikes.push_back(now);
        // The foe leaves as soon as strike number landing + 1 shows, so that strike is still
        // played but hits nothing.
        if (strikes.size() > landing) foe->Self()->SetPosition(kOutOfReach);
      }
      waitsBesideTheEnemy |= now == "idle_1";
    }
    // The dash opens with either of the first two strikes, and the last one ends the combo.
    const bool opensWithPunches = strikes.at(0) == "skill_melee_1";
    const std::vector<std::string> combo =
        opensWithPunches ? std::vector<std::string>{"skill_melee_1", "skill_melee_2", "skill_melee_3"}
                         : std::vector<std::string>{"skill_melee_2", "skill_melee_3"};
    // One strike more than those that land is played, if the combo has one. With one landing in
    // the long combo, two strikes play, two blows count and the hero then waits in idle_1. In the
    // short combo the strike that misses is already the last, so there is no wait.
    const std::size_t played = std::min(landing + 1, combo.size());
    EXPECT_EQ(strikes, std::vector(combo.begin(), combo.begin() + static_cast<std::ptrdiff_t>(played)));
    // Punches and kicks land two blows, the last strike four.
    int blows = 0;
    for (std::size_t i = 0; i < std::min(landing, played); ++i) blows += combo[i] == "skill_melee_3" ? 4 : 2;
    EXPECT_EQ(view->CountCombo(), blows);
    EXPECT_EQ(waitsBesideTheEnemy, landing + 1 < combo.size());
    Play(0.5f);
    EXPECT_FALSE(IsBusy());
    EXPECT_EQ(hero->Self()->Position(), kHeroPlace);
  }
}

TEST_F(HeroActions, ShotsCostAndHurtByTheHerosPowerAndAreRefusedWithoutKi) {
  BeginAs(3, 1);
  hero->ActionSkill(kActionTransform);
  Play(1);
  hero->handlerPlayer->dameSkillSingle = 10;
  view->character.lstSkill[1].coreSkill.multimana = 1.5f;
  view->Mana = 1000;
  hero->ActionSkill(kActionSingleShot);
  // The cost rises with a higher power of 1.4 than the damage does: 10 x 1.4^7 x 1.5 is about
  // 158.1, which leaves 841.9.
  EXPECT_NEAR(view->Mana, 1000 - 10 * std::pow(1.4, 7) * 1.5, 0.01);
  Play(1);
  EXPECT_EQ(foe->dame, 19);  // 10 x 1.4 squared, cut down

  hero->handlerPlayer->dameSkillSingle = 0;  // free, but special 1 may have overdrawn the ki
  view->Mana = -1;
  hero->ActionSkill(kActionSingleShot);
  EXPECT_FALSE(IsBusy());
  hero->handlerPlayer->dameSkillSingle = 1e10f;
  hero->ActionSkill(kActionSingleShot);
  EXPECT_FALSE(IsBusy());
  manager->isTesting = true;
  // This shot costs about 1.6e11, so the ki must be larger still. Its damage of 1.96e10 is beyond
  // a 32-bit integer, and floats of that size lie 2048 apart, which the margin of 1e5 covers.
  view->Mana = view->MaxManaPL = 1e12f;
  hero->ActionSkill(kActionSingleShot);
  Play(0.2f);
  EXPECT_NEAR(hero->skill->Get<InforDameSkill>()->damage, 1.96e10f, 1e5f);
}

TEST_F(HeroActions, ARunningActionKeepsOutOnlyWhatItShould) {
  // Each row: the running action, then whether special 1, single, multi, special 2, melee, transformation, final start.
  const std::pair<int, std::string_view> kRules[] = {{kActionSingleShot, "yyyynnn"},
                                                     {kActionMelee, "nnnnynn"},
                                                     {kActionTransform, "nnnnnyn"},
                                                     {kActionSpecial1, "nnnnnnn"},
                                                     {kActionFinal, "nnnnnnn"}};
  for (const auto& [running, starts] : kRules) {
    for (int action = kActionSpecial1; action <= kActionFinal; ++action) {
      // Two owned levels leave a second transformation possible while the first one runs.
      BeginAs(1, 2);
      hero->ActionSkill(running);
      Play(0.2f);
      // A start shows in one of these: shots and specials take ki, a transformation raises the
      // level, and the melee, which is free, moves posCurrent. No frame passes between the two
      // readings, so the running action cannot cause a difference.
      const auto state = [&] { return std::tuple(view->Mana, hero->levelTransform, hero->posCurrent.x); };
      const auto before = state();
      hero->ActionSkill(action);
      EXPECT_EQ(state() != before, starts[action - 1] == 'y') << action << " during " << running;
    }
  }
}

TEST_F(HeroActions, ASkillBetweenTheEndsOfTwoDashesStillEnds) {
  for (const int action : {kActionSingleShot, kActionTransform, kActionFinal}) {
    BeginAs(1, 1);
    hero->ActionSkill(kActionMelee);
    Play(0.2f);
    hero->ActionSkill(kActionMelee);
    Play(0.55f);
    hero->ActionSkill(action);
    // The skill starts 0.75 seconds after the first dash and 0.55 after the second. Unless it did
    // start, the check for its end would prove nothing.
    ASSERT_TRUE(IsBusy());
    Play(6);
    EXPECT_FALSE(IsBusy()) << action;
    EXPECT_LT(hero->Self()->Position().x, 0);
  }
}

TEST_F(HeroActions, Special2ThrowsItsBallThoughABurstWasStillFiring) {
  BeginAs(1);
  hero->ActionSkill(kActionMultiShot);
  Play(0.15f);
  hero->ActionSkill(kActionSpecial2);
  Play(10);
  // A loss greater than the hero's whole ki bar is taken as the sign that the ball struck.
  EXPECT_GT(kFoeHealth - foe->heath, view->MaxManaPL);
  EXPECT_FALSE(Object::Find("FallingSun"));
}

TEST_F(HeroActions, TransformationsMultiplyRefillAndUnlockUpToTheOwnedLevel) {
  struct Case {
    int hero, owned;
    float factor;  // on the health in the hero's record
    bool special2, final;
  };
  // Heroes 1 and 2 double with each level: 2^3 = 8 and 2^6 = 64. For heroes 3 and 4 the factors
  // are 2^9 and 2^19, more than doubling over their 2 and 4 levels would give. Scaling by a power
  // of two is exact in a float, hence the plain EXPECT_EQ on the bars.
  for (const Case test : {Case{1, 0, 1, false, false}, Case{1, 3, 8, false, false}, Case{2, 4, 16, true, false},
                          Case{2, 6, 64, true, true}, Case{3, 2, 512, true, false}, Case{4, 4, 524288, true, true}}) {
    SCOPED_TRACE(fmt::format("hero {}, level {}", test.hero, test.owned));
    BeginAs(test.hero, test.owned);
    const ButtonManager& buttons = *manager->buttonManager;
    // One press more than the levels owned: the last one finds the button inactive and must change
    // nothing.
    for (int press = 0; press <= test.owned; ++press) {
      EXPECT_EQ(buttons.btn_Transform->isActived, press < test.owned);
      hero->ActionSkill(kActionTransform);
      Play(0.85f);
    }
    EXPECT_EQ(hero->levelTransform, test.owned);
    for (const float value : {view->Health, view->MaxHealth, view->Mana, view->MaxManaPL})
      EXPECT_EQ(value, test.factor * view->character.health);
    EXPECT_EQ(buttons.btn_SpecialSkill_2->isActived, test.special2);
    EXPECT_EQ(buttons.btn_SpecialFinal->isActived, test.final);
    if (test.owned > 0) {
      EXPECT_EQ(hero->skeletonAnimation->SkinName(), "asc_" + std::to_string(test.owned));
    }
  }
}

}  // namespace
}  // namespace dusk
