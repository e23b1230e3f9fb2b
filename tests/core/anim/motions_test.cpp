/*
 * Plays engine time forward to check the lifetime of a shown object and the turning of a spinner.
 */
#include "core/anim/motions.h"

#include "support/engine_fixture.h"

namespace dusk {
namespace {

using MotionsTest = EngineTest;

TEST_F(MotionsTest, ShowingAnObjectAgainRestartsItsLifetime) {
  const Ref<Object> toast = Object::Create("Toast")->Add<AutoOffGameObject>()->Self();
  Play(1.5f);
  toast->SetActive(false);
  toast->SetActive(true);
  // By now 3.4 seconds have passed since creation but 1.9 since the second showing; at 2.1 the
  // toast must be gone.
  Play(1.9f);
  EXPECT_TRUE(toast->IsActive());
  Play(0.2f);
  EXPECT_FALSE(toast->IsActive());
}

TEST_F(MotionsTest, AStoppedSpinnerIsHeldAtRest) {
  const auto spinner = Object::Create("Spinner")->Add<Rotates>();
  spinner->SetSpeed(-90);
  // Turns -90 degrees a second into 90, so half a second gives 45.
  spinner->ChangeDirection();
  spinner->RunRotate();
  Play(0.5f);
  EXPECT_NEAR(spinner->Self()->Angle(), 45, 0.1);
  spinner->StopRotate();
  Frames(1);
  EXPECT_EQ(spinner->Self()->Angle(), 0);
}

}  // namespace
}  // namespace dusk
