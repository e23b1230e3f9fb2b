/*
 * Runs coroutines on a component frame by frame and counts how far they got. A routine starts
 * running inside StartRoutine and goes on from its waits as Frames or Play advance the engine.
 */
#include "support/engine_fixture.h"

namespace dusk {
namespace {

struct Counter : Component {
  int count = 0;

  Routine Tick(float seconds) {
    while (true) {
      ++count;
      co_await Seconds(seconds);
    }
  }
  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("inner fault");
  }
  Routine Nest() {
    // The fault comes out of this wait, so the count below stays at 0.
    co_await Fail();
    ++count;
  }
  Routine Vanish() {
    co_await NextFrame();
    DestroyImmediate(Self());
    co_await NextFrame();
    ADD_FAILURE() << "ran on after its object was destroyed";
  }
};

class RoutineTest : public EngineTest {
 protected:
  Ref<Counter> counter = Object::Create("counter")->Add<Counter>();
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndWaitsInScaledTime) {
  RoutineHandle handle = counter->StartRoutine(counter->Tick(1));
  EXPECT_EQ(counter->count, 1);
  Frames(60);
  EXPECT_EQ(counter->count, 2);
  Time::SetScale(0.5f);
  // At half speed a wait of 1 second takes 120 frames, so frame 119 is still too early.
  Frames(119);
  EXPECT_EQ(counter->count, 2);
  Frames(1);
  EXPECT_EQ(counter->count, 3);
  handle.Stop();
  Play(5);
  EXPECT_EQ(counter->count, 3);
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButNotDelayedCallsOrTweens) {
  counter->StartRoutine(counter->Tick(0));
  counter->InvokeRepeating("add", 0.5f, 1, [this] { counter->count += 100; });
  MoveX(counter->Self(), 3, 1);
  counter->Self()->SetActive(false);
  counter->StartRoutine(counter->Tick(0));
  Play(1);
  counter->Self()->SetActive(true);
  Play(1);
  counter->CancelInvoke("add");
  Play(2);
  // 1 from the first routine before it ended, 0 from the one started while inactive, and 100 each
  // at 0.5 and 1.5 seconds.
  EXPECT_EQ(counter->count, 201);
  EXPECT_EQ(counter->Self()->Position().x, 3);
}

TEST_F(RoutineTest, AnErrorOrSelfDestructionEndsOnlyThatRoutine) {
  counter->StartRoutine(counter->Nest());
  Frames(3);
  EXPECT_TRUE(ClaimError("inner fault"));
  EXPECT_EQ(counter->count, 0);
  counter->StartRoutine(counter->Vanish());
  Frames(3);
  EXPECT_FALSE(counter);
}

}  // namespace
}  // namespace dusk
