/*
 * Runs one scripted arena fight through the playtest driver and compares what it prints for equal
 * and for different seeds.
 */
#include <sstream>

#include "playtest/run.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace dusk::playtest {
namespace {

// What `match` prints after a whole fight in a fresh process.
std::string Outcome(std::uint64_t seed) {
  // Each run gets its own empty profile folder, so no progress from an earlier run can change the
  // outcome.
  const TempDir folder;
  std::istringstream source("set tutorial_trans 1\nlaunch\narena 1 20 5\nfight\nmatch\n");
  const Script script = ParseScript(source, folder.Path("test.play"), {});
  Options options{.profileDir = folder.Path("profile")};
  options.seed = seed;
  testing::internal::CaptureStdout();
  const bool held = RunScript(script, options);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(held);
  return printed;
}

TEST(RepeatableMatchTest, TheSameSeedGivesTheSameMatchAndAnotherSeedAnother) {
  const std::string first = Outcome(7);
  EXPECT_TRUE(first.starts_with(R"({"won":)")) << first;
  EXPECT_EQ(Outcome(7), first);
  // Without this check, a driver that ignored the seed would pass.
  EXPECT_NE(Outcome(8), first);
}

}  // namespace
}  // namespace dusk::playtest
