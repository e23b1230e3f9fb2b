#include "engine/platform/scene_resolution.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace dusk {
namespace {

constexpr double kBudget = SceneResolution::kBudgetMilliseconds;
constexpr auto kShares = SceneResolution::kShares;
constexpr int kPicturesAMinute = 60 * 60;

// A fight as software GL draws it: its scene costs `scene` ms at full size and shrinks with the square of its share,
// the interface costs 2.2 ms, and stretching the stage 2 ms wherever it is stretched.
struct Fight {
  double scene;
  bool stretchedWhole = false;
  // Each picture costs up to this share more or less than the last, at random.
  double jitter = 0;
  std::uint32_t seed = 1;

  SceneResolution::Picture Draw(const SceneResolution& resolution) {
    seed = seed * 1664525 + 1013904223;
    const double noise = 1 + jitter * (2 * (seed >> 8) / double(1 << 24) - 1);
    const double share = resolution.Share();
    const double drawn = scene * share * share * noise, stretch = stretchedWhole || share < 1 ? 2 : 0;
    return {drawn + stretch + 2.2 * noise, drawn, stretch, stretchedWhole};
  }
  struct Changes {
    int shrinks = 0, growths = 0;
  };
  Changes Play(SceneResolution& resolution, int pictures) {
    Changes changes;
    for (int i = 0; i < pictures; ++i) {
      const float share = resolution.Share();
      resolution.Note(Draw(resolution));
      changes.shrinks += resolution.Share() < share;
      changes.growths += resolution.Share() > share;
    }
    return changes;
  }
};

TEST(SceneResolutionTest, PicturesThatKeepRunningLongShrinkTheSceneAStepAndFarOverTwoButALongOneNowAndThenDoesNot) {
  SceneResolution resolution;
  const auto notes = [&](std::initializer_list<double> milliseconds) {
    for (const double each : milliseconds) resolution.Note({.milliseconds = each});
  };
  for (int i = 0; i < 10; ++i) notes({kBudget * 5, kBudget * 0.9, kBudget * 0.9});
  EXPECT_EQ(resolution.Share(), 1) << "one long picture in three";
  for (int i = 0; i < 6; ++i) notes({kBudget * 0.9});
  notes({kBudget * 1.1, kBudget * 1.1});
  EXPECT_EQ(resolution.Share(), 1) << "two long pictures in a row";
  notes({kBudget * 0.9, kBudget * 1.1});
  EXPECT_EQ(resolution.Share(), 1);
  notes({kBudget * 1.1});
  EXPECT_EQ(resolution.Share(), kShares[1]) << "four of the last eight";

  for (int i = 0; i < SceneResolution::kLongPicturesToShrink; ++i) notes({kBudget * 2});
  EXPECT_EQ(resolution.Share(), kShares.back()) << "the smallest share";
  SceneResolution bursts;
  for (int i = 0; i < SceneResolution::kLongPicturesToShrink; ++i) bursts.Note({.milliseconds = kBudget * 2});
  EXPECT_EQ(bursts.Share(), kShares[2]) << "two steps at once";
}

// Judged by the whole picture grown with the scene, these fights stayed shrunk for good after a burst.
TEST(SceneResolutionTest, AFightThatFitsAtFullSizeComesBackToItAfterABurstAndStaysThere) {
  const Fight fights[] = {{.scene = 8.1}, {.scene = 6.9}, {.scene = 5.6, .stretchedWhole = true}};
  for (Fight fight : fights) {
    SCOPED_TRACE(fight.scene);
    SceneResolution resolution;
    Fight burst{.scene = 14, .stretchedWhole = fight.stretchedWhole};
    burst.Play(resolution, 60);
    EXPECT_EQ(resolution.Share(), kShares.back());

    fight.Play(resolution, 3 * SceneResolution::kRoomyPicturesToGrow);
    EXPECT_EQ(resolution.Share(), 1);
    const Fight::Changes later = fight.Play(resolution, 10 * kPicturesAMinute);
    EXPECT_EQ(later.shrinks + later.growths, 0);
  }
}

// Growing back whenever there seemed to be room, and shrinking again at the next long pictures, made the scene cycle.
TEST(SceneResolutionTest, ASteadyOverloadSettlesOnOneShare) {
  // Too much at full size, and at 85 % too much, about the budget or too much at times; the lighter ones are too much
  // at full size only at times. Without more room asked after a growth that failed, each of those of 7 to 8.3 ms
  // changed share a dozen times or more in twenty minutes.
  const Fight fights[] = {{.scene = 12, .jitter = 0.1},   {.scene = 8.7, .jitter = 0.1},
                          {.scene = 8.3, .jitter = 0.05}, {.scene = 7.9, .jitter = 0.05},
                          {.scene = 7.8, .jitter = 0.1},  {.scene = 7.5, .jitter = 0.1},
                          {.scene = 7, .jitter = 0.2},    {.scene = 6.6, .stretchedWhole = true, .jitter = 0.05}};
  for (Fight fight : fights) {
    SCOPED_TRACE(::testing::Message() << fight.scene << " ms, " << fight.jitter);
    SceneResolution resolution;
    const Fight::Changes settling = fight.Play(resolution, 3 * kPicturesAMinute);
    EXPECT_GT(settling.shrinks, 0);
    EXPECT_LE(settling.growths, 3);
    const Fight::Changes later = fight.Play(resolution, 20 * kPicturesAMinute);
    EXPECT_EQ(later.shrinks + later.growths, 0) << "settled at " << resolution.Share();
  }
}

}  // namespace
}  // namespace dusk
