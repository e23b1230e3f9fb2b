/*
 * Runs the animation and colour helpers on a real hero skeleton and checks what they leave on it
 * after a stretch of played time. The fixture puts the skeleton on the hero first; each test then
 * adds its helper to the same object and watches the skeleton or the helper's own flags.
 */
#include "core/anim/auto_change_anim.h"
#include "core/anim/change_color_skeleton.h"
#include "core/anim/setup_animation.h"
#include "engine/anim/skeleton.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

// Counts the "to_idle" events that reach the helper, so a doubled subscription shows as too high a
// number.
struct EventCounter : SetupAnimationCanvas {
  void Event(const std::string& name) override { returns += name == "to_idle"; }
  int returns = 0;
};

class SkeletonHelpersTest : public EngineTest {
 protected:
  Ref<Object> hero = Object::Create("Hero");
  Ref<Skeleton> skeleton = hero->Add<Skeleton>("heroes/tarok");
};

TEST_F(SkeletonHelpersTest, AskingForTheCurrentAnimationChangesNothing) {
  const auto setup = hero->Add<SetupAnimation>();
  setup->SetAnimation("idle", true);
  // Only the second argument differs. Had this call restarted the clip without looping, it would
  // be complete after the five seconds.
  setup->SetAnimation("idle", false);
  Play(5);
  EXPECT_FALSE(skeleton->IsComplete());

  setup->Die = "skill_1";
  setup->EventDie = "to_idle";
  setup->SetDie();
  Play(3);
  EXPECT_TRUE(setup->IsEndDie);
}

TEST_F(SkeletonHelpersTest, AResetReplaysTheAnimationAndHearsEachEventOnce) {
  const auto counter = hero->Add<EventCounter>();
  for (int round = 1; round <= 2; ++round) {
    counter->DoResetAnimation("skill_1", false);
    Play(3);
    // The clip is already the current one, so this call must add no event: the count stays at one
    // per round. The second round would show a reset that listens twice.
    counter->SetAnimation("skill_1", false);
    Play(3);
    EXPECT_EQ(counter->returns, round);
  }
}

TEST_F(SkeletonHelpersTest, AnIdlingHeroShowsOffAndReturnsToIdle) {
  hero->Add<AutoChangeAnim>()->lst = {"skill_3"};
  Play(8.1f);
  EXPECT_EQ(skeleton->AnimationName(), "skill_3");
  Play(5);
  EXPECT_EQ(skeleton->AnimationName(), "idle_2");
}

TEST_F(SkeletonHelpersTest, AHitFlashesExactlyOnce) {
  const auto effects = hero->Add<tools::ChangeColorSkeleton>();
  effects->colorAuto = Color::Hex(0xff0000);
  effects->SetHitColor();
  // The state is read before the frame advances, so frame 0 is the moment of the hit. Frames 0 to
  // 2 are tinted, 3 to 5 are white with the effect still busy, and the rest would reveal a second
  // flash.
  for (int frame = 0; frame < 20; ++frame) {
    EXPECT_EQ(skeleton->color, frame < 3 ? effects->colorAuto : kWhite) << frame;
    EXPECT_EQ(effects->IsChange, frame < 6) << frame;
    Frames(1);
  }
}

TEST_F(SkeletonHelpersTest, ABlinkSwingsBetweenItsLimitsAndEndsOpaque) {
  hero->Add<skeleton_colors::ChangeColorSkeleton>()->StartHideShow(1);
  Play(0.2f);
  // Starting at the opposite ends lets the first sample set both values.
  float least = 1, most = 0;
  for (int frame = 0; frame < 30; ++frame, Frames(1)) {
    least = std::min(least, skeleton->color.a);
    most = std::max(most, skeleton->color.a);
  }
  EXPECT_NEAR(least, 0.3f, 0.01f);
  EXPECT_NEAR(most, 0.7f, 0.01f);
  Play(0.5f);
  EXPECT_EQ(skeleton->color.a, 1);
}

}  // namespace
}  // namespace dusk
