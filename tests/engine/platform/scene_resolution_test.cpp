#include "engine/platform/scene_resolution.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

constexpr double kBudget = SceneResolution::kBudgetMilliseconds;
constexpr auto kShares = SceneResolution::kShares;

TEST(SceneResolutionTest, LongPicturesInARowShrinkTheSceneAStepAndBurstsTwoButNeverBelowTheSmallest) {
  SceneResolution resolution;
  for (const double alone : {kBudget * 5, kBudget, kBudget * 5, kBudget, kBudget * 1.1}) resolution.Note(alone);
  EXPECT_EQ(resolution.Share(), 1);
  resolution.Note(kBudget * 3);
  EXPECT_EQ(resolution.Share(), kShares[1]);

  SceneResolution bursts;
  bursts.Note(kBudget * 2);
  bursts.Note(kBudget * 2);
  EXPECT_EQ(bursts.Share(), kShares[2]);
  for (int i = 0; i < 4; ++i) bursts.Note(kBudget * 3);
  EXPECT_EQ(bursts.Share(), kShares.back());
}

TEST(SceneResolutionTest, TheSceneGrowsBackAStepOnlyAfterARunOfPicturesThatWouldFitAtTheLargerShare) {
  SceneResolution resolution;
  resolution.Note(kBudget * 1.1);
  resolution.Note(kBudget * 1.1);
  const double fits = kBudget * 0.6, wouldNotFit = kBudget * 0.95;
  for (int i = 1; i < SceneResolution::kRoomyPicturesToGrow; ++i) resolution.Note(fits);
  resolution.Note(wouldNotFit);  // within the budget, but not once the scene is larger
  for (int i = 1; i < SceneResolution::kRoomyPicturesToGrow; ++i) resolution.Note(fits);
  EXPECT_EQ(resolution.Share(), kShares[1]);
  resolution.Note(fits);
  EXPECT_EQ(resolution.Share(), 1);
}

}  // namespace
}  // namespace dusk
