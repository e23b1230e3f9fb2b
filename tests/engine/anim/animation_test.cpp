/*
 * Plays tweens, animator states and skeleton animations through simulated time and checks where
 * they end and which callbacks fire. Events are gathered in order, so a lost, repeated or early
 * one changes the result. The last test loads the real rigs.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/data/resources.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

class AnimationTest : public EngineTest {
 protected:
  Ref<Object> object = Object::Create("object");
};

TEST_F(AnimationTest, ATweenWaitsOutItsDelayLoopsAndCompletesOnce) {
  int completions = 0;
  MoveX(object, 10, 1).Ease(Ease::Linear).Delay(1).Loops(2, LoopType::Yoyo).OnComplete(object, [&] { ++completions; });
  Play(0.5f);
  // Moved during the delay, the object must start from x = 2, since the tween reads its start only
  // when the delay ends. At 2.25 s it is a quarter into the way back: 10 - 8 * 0.25 = 8.
  object->SetPosition({2, 0, 0});
  Play(1.75f);
  EXPECT_NEAR(object->Position().x, 8, 0.01f);
  Play(2);
  EXPECT_EQ(object->Position().x, 2);
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimationTest, ACompletionIsSkippedWhenItsOwnerOrTargetIsGone) {
  const Ref<Object> other = Object::Create("other");
  MoveX(object, 1, 1).OnComplete(other, [] { ADD_FAILURE(); });
  MoveX(other, 1, 1).OnComplete(object, [] { ADD_FAILURE(); });
  // other dies halfway through both tweens. The first has lost only its callback's owner, so it
  // still reaches x = 1.
  Destroy(other, 0.5f);
  Play(2);
  EXPECT_EQ(object->Position().x, 1);
}

TEST_F(AnimationTest, AnAnimatorFiresEventsAtBothEndsAndMovesOn) {
  std::string heard;
  const Ref<Animator> animator = object->Add<Animator>();
  animator->AddState(
      "in", {.seconds = 0.5f, .events = {{0, [&] { heard += "a"; }}, {0.5f, [&] { heard += "b"; }}}, .next = "idle"});
  animator->AddState("idle", {.seconds = 1, .loops = true, .events = {{0.5f, [&] { heard += "c"; }}}});
  animator->Play("in");
  Play(2.4f);
  // idle starts at 0.5 s, so its event comes at 1 s and 2 s; the third would come at 3 s.
  EXPECT_EQ(heard, "abcc");
}

TEST_F(AnimationTest, ASkeletonFiresEachEventOnceThenPlaysTheQueuedAnimation) {
  std::vector<std::string> heard;
  const Ref<Skeleton> skeleton = object->Add<Skeleton>("enemies/kind_1");
  skeleton->OnEvent(object, [&](const std::string& event) { heard.push_back(event); });
  skeleton->SetAnimation("skill_1", false);
  skeleton->AddAnimation("idle", true);
  skeleton->SetSkin("no such skin");
  EXPECT_TRUE(ClaimError("no such skin"));
  Play(3);
  EXPECT_THAT(heard, testing::ElementsAre("attack_1", "to_idle"));
  EXPECT_EQ(skeleton->AnimationName(), "idle");
}

TEST_F(AnimationTest, EveryRigLoadsWithAllItsSprites) {
  const std::filesystem::path root = Resources::Path("rigs");
  for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
    if (file.path().extension() != ".json") continue;
    // Rigs are loaded by their path below the root without the extension.
    EXPECT_NO_THROW(Rig::Load(file.path().lexically_relative(root).replace_extension().string())) << file.path();
  }
}

}  // namespace
}  // namespace dusk
