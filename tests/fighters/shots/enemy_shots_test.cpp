/*
 * Flies enemy shots on their own, mostly as a bare object with one behaviour, and checks their
 * path, size and end against worked numbers. Shot builds the object, and FlyOut steps the frames
 * until the behaviour has destroyed it. The fixture begins a battle in its constructor, so the
 * player and the enemy that some shots aim at are there before a test body runs.
 */
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "fighters/shots/aim.h"
#include "fighters/shots/dragon_skill_shot.h"
#include "fighters/shots/enemy_special1.h"
#include "fighters/shots/move_random_skill.h"
#include "fighters/shots/skill_scale.h"
#include "fighters/shots/skill_target.h"
#include "fighters/shots/straight_shots.h"
#include "support/battle_fixture.h"

namespace dusk {
namespace {

class EnemyShotsTest : public BattleTest {
 protected:
  EnemyShotsTest() { Begin(); }

  template <class Behaviour>
  Ref<Behaviour> Shot(Vec2 position) {
    const auto object = Object::Create("Shot");
    // Placed before the behaviour is added, so the behaviour never sees the object anywhere else.
    object->SetPosition({position, 0});
    return object->Add<Behaviour>();
  }

  // Where it was last seen.
  Vec3 FlyOut(Ref<Component> shot) {
    Vec3 last{0};
    // The position is read before each frame, so the result can lag behind the true end by one
    // step, which the callers' margins allow for. A shot still alive after 600 frames, ten
    // seconds, fails the test.
    for (int frame = 0; shot && frame < 600; ++frame, Frames(1)) last = shot->Self()->Position();
    EXPECT_FALSE(shot);
    return last;
  }
};

TEST_F(EnemyShotsTest, StraightShotsFlyLeftAtTheirSpeed) {
  const auto wave = Shot<WaveLinearShot>({5, 0});
  wave->obj_NeedDestroy = true;
  const auto drifter = Shot<MoveLinearShot>({-19.9f, 0});
  drifter->moveSpeed = 30;
  Frames(1);
  EXPECT_EQ(wave->Self()->LocalScale().x, -1);
  EXPECT_NEAR(FlyOut(wave).x, -5, 0.15f);
  // One frame at speed 30 is 0.5, from -19.9 to -20.4. It is still there after the wave's whole
  // flight, so it comes to rest beyond the edge.
  EXPECT_NEAR(drifter->Self()->Position().x, -20.4f, 1e-3f);
}

TEST_F(EnemyShotsTest, SwayingShotsCrossTheFieldInStep) {
  const auto early = Shot<SinWaveShot>({5, 0});
  Play(0.3f);
  const auto late = Shot<SinWaveShot>({-5, 0});
  Play(1);
  EXPECT_NEAR(early->Self()->Position().x, -1.5f, 0.1f);
  EXPECT_NEAR(late->Self()->Position().x, 0, 0.1f);
  // Started 0.3 seconds apart, they are at one height: the sway follows a common clock and not the
  // age of the shot.
  EXPECT_FLOAT_EQ(early->Self()->Position().y, late->Self()->Position().y);
}

TEST_F(EnemyShotsTest, TargetedShotsEndWhereTheirFlagsSay) {
  view->thePlayer->SetPosition({-5, 1, 0});
  const auto end = [this](bool isDown, bool isSkillRight) {
    const auto shot = Shot<SkillTarget>({5, 0});
    shot->isDown = isDown;
    shot->isSkillRight = isSkillRight;
    shot->timeBasic = 0.2f;
    return Vec2(FlyOut(shot));
  };
  // This end lies on the line from (5, 0) through the player at (-5, 1): 19.79 to the left and a
  // tenth of that up.
  EXPECT_LT(glm::distance(end(false, false), {-14.79f, 1.979f}), 0.1f);
  EXPECT_NEAR(end(false, true).x, aim::View().min.x - 4, 0.1f);
  EXPECT_NEAR(end(true, false).y, -9, 0.1f);
  EXPECT_LT(glm::length(end(true, true)), 0.1f);
  EXPECT_NEAR(FlyOut(Shot<MoveRandomSkill>({9, 0})).x, aim::View().max.x + 2, 0.1f);
}

TEST_F(EnemyShotsTest, ASwellingShotStopsWithinAStepOfItsLimits) {
  const auto shot = Shot<SkillScale>({0, 0});
  Play(1);
  // The margins are one frame's growth at 5 and 7 a second.
  EXPECT_NEAR(shot->Self()->LocalScale().x, -3, 5.f / 60);
  EXPECT_NEAR(shot->Self()->LocalScale().y, 1.3f, 7.f / 60);
}

TEST_F(EnemyShotsTest, ABeamTurnsGrowsHoldsAndThins) {
  view->thePlayer->SetPosition({-2, -3, 0});
  const auto beam = Shot<Enemy_Special1>({1, 0});
  Object::Create("Mouth", beam->Self());
  const auto line = Object::Create("Line", beam->Self())->Add<LineRenderer>();
  line->endWidth = 0.1f;
  beam->isTarget = true;
  beam->boxColl = beam->Self()->Add<BoxCollider>();
  beam->boxColl->offset.x = -20;
  Play(1);
  // The player is 3 to the left of the beam and 3 below it, which makes 45 degrees.
  EXPECT_NEAR(beam->Self()->Angle(), 45, 0.01f);
  EXPECT_NEAR(line->GetPosition(0).z, -36.45f, 0.46f);
  EXPECT_NEAR(beam->boxColl->offset.x, -30.5f, 0.01f);
  EXPECT_EQ(line->endWidth, 0.1f);
  Play(0.5f);
  // The last step of the thinning passes zero, so the width ends slightly negative.
  EXPECT_NEAR(line->startWidth, -0.02f, 1e-5f);
}

TEST_F(EnemyShotsTest, ADragonCirclesItsPreyAndDivesPastIt) {
  const Ref<EnemyView> enemy = view->EnemiesOfWave(1).at(0);
  // The prey's position is read once, so the enemy has to stay where it is.
  enemy->canMove = 0;
  for (const bool isForBoss : {true, false}) {
    const Vec3 prey = (isForBoss ? view->thePlayer : enemy->Self())->Position();
    const auto dragon = Shot<DragonSkillShot>({0, 0});
    dragon->isForBoss = isForBoss;
    for (Frames(3); !dragon->isOut; Frames(1)) {
      // The extra parentheses keep the commas in the braces from splitting the macro's argument.
      ASSERT_TRUE((Rect{{-3.27f, -4.01f}, {2.51f, 3.01f}}.Contains(Vec2(dragon->target - prey))));
    }
    // The dive aims 4 beyond the prey, outside the box of the circling: to the left of the hero,
    // to the right of the enemy.
    EXPECT_FLOAT_EQ(dragon->target.x, prey.x + (isForBoss ? -4 : 4));
    FlyOut(dragon);
  }
}

}  // namespace
}  // namespace dusk
