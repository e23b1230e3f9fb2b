/*
 * Checks the weighted choice twice: with given values at the edges of the walk, and by counting
 * many random draws.
 */
#include "core/random/random_by_weight.h"

#include "support/engine_fixture.h"

namespace dusk {
namespace {

using RandomByWeightTest = EngineTest;

TEST_F(RandomByWeightTest, TheWalkAtItsEdges) {
  // A value on a boundary belongs to the next weight: 0.5 of {50, 50} gives 1. A value of 1, or
  // weights that are all zero, end at the last index, and an empty list gives -1.
  const std::tuple<std::vector<float>, float, int> cases[]{
      {{50, 50}, 0.5f, 1}, {{0, 5}, 0, 1}, {{5, 0}, 0.99f, 0}, {{5, 0}, 1, 1}, {{0, 0, 0}, 0.3f, 2}, {{}, 0.5f, -1}};
  for (const auto& [weights, value, index] : cases) EXPECT_EQ(IndexByWeight(weights, value), index) << value;
}

TEST_F(RandomByWeightTest, DrawsFollowTheWeights) {
  const auto chooser = Object::Create("Chooser")->Add<RandomByWeight>();
  int counts[6]{};
  for (int i = 0; i < 10'000; ++i) ++counts[chooser->RandomSixElement(1, 0, 2, 3, 0, 4)];
  const int expected[]{1000, 0, 2000, 3000, 0, 4000};
  // The weights add up to 10, so a weight of 1 expects 1000 draws. A weight of 0 has no tolerance
  // and must never be drawn.
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(counts[i], expected[i], expected[i] * 0.1) << i;
}

}  // namespace
}  // namespace dusk
