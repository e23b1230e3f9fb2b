/*
 * Checks how a hero's shot fares against an enemy's, how the curved shot flies, and that no shot
 * stays behind when there is nothing sensible to aim at. Shots are made directly or by whole hero
 * actions; their end shows as a Ref that turns false or as no collider left on the hero's shot
 * layer.
 */
#include "fighters/shots/aim.h"
#include "fighters/shots/aimed_shots.h"
#include "fighters/skills/action_skill.h"
#include "fighters/tags.h"
#include "support/hero_fixture.h"

namespace dusk {
namespace {

using HeroShots = HeroTest;

TEST_F(HeroShots, TheWeakerOfTwoClashingShotsEndsAndEqualOnesCancel) {
  BeginAs(3);
  const Vec3 point{0, 3, 0};
  for (const float damage : {20.f, 30.f, 40.f}) {
    const auto ours = Instantiate(view->actionSkill->lstSkillMorrin[kSkillSingle], point);
    ours->Get<InforDameSkill>()->damage = 30;
    const auto theirs = EnemyShot(tags::kEnemySingle, damage, point);
    Frames(2);
    // Against 20 ours flies on, against 40 theirs does, and at 30 neither is left.
    EXPECT_EQ(static_cast<bool>(ours), damage < 30);
    EXPECT_EQ(static_cast<bool>(theirs), damage > 30);
  }
}

TEST_F(HeroShots, ACurvedShotPeaksLevelsOutAndEnds) {
  const auto shot = Object::Create("Curved");
  const auto flight = shot->Add<SkillSingleNew>();
  Frames(1);
  // Timed from this call, the shot is at 2.8 after 0.1 seconds, level at 0.3, at x = 20 by 0.6 and
  // gone by 2.1.
  flight->Skill(4);
  Play(0.1f);
  EXPECT_NEAR(shot->Position().y, 2.8f, 0.01f);
  Play(0.2f);
  EXPECT_NEAR(shot->Position().y, 0, 0.01f);
  Play(0.3f);
  EXPECT_NEAR(shot->Position().x, 20, 0.01f);
  Play(1.5f);
  EXPECT_FALSE(shot);
}

TEST_F(HeroShots, EveryShotEndsWhenNoEnemyIsLeftOrTheEnemyIsStraightAbove) {
  for (const bool hasEnemy : {false, true}) {
    for (int id = 1; id <= kPlayableHeroCount; ++id) {
      for (const int action : {kActionSingleShot, kActionMultiShot, kActionSpecial1, kActionSpecial2, kActionFinal}) {
        BeginAs(id);
        foe->Self()->SetPosition(kHeroPlace + Vec3(0, 3, 0));
        if (!hasEnemy) DestroyImmediate(foe->Self());
        hero->ActionSkill(action);
        Play(9);
        for (const auto area : Object::FindAll<Collider>()) {
          EXPECT_NE(area->layer, layers::kHeroShotBit) << area->Describe() << " of hero " << id;
        }
      }
    }
  }
  // Both points have x = 1, so a slope would divide by zero; the result keeps the x asked for and
  // the second point's height.
  EXPECT_EQ(aim::LinePoint({1, 0, 0}, {1, 3, 0}, 9), Vec3(9, 3, 0));
}

}  // namespace
}  // namespace dusk
