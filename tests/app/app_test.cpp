/*
 * Checks what a player meets before and around the game without starting an engine: the reading of
 * the command line, the text of the error window and the pace of the step timer. The parser is
 * called through a helper that builds the argument list, and bad input is expected to come back as
 * an exception.
 */
#include <gmock/gmock.h>

#include "app/command_line.h"
#include "app/start_error.h"
#include "app/step_timer.h"
#include "engine/store/prefs.h"

namespace dusk {
namespace {

using testing::HasSubstr;

CommandLine Parse(std::vector<const char*> arguments) {
  // The parser takes its arguments as main gets them, so a program name goes in front of the flags
  // under test.
  arguments.insert(arguments.begin(), "dusk-raiders");
  return CommandLine::Parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, ReadsFlagsAndNamesABadOne) {
  const CommandLine flags = Parse({"--size", "800x600", "--profile", "here"});
  EXPECT_EQ(std::tuple(flags.width, flags.height, flags.profileDir, flags.reply), std::tuple(800, 600, "here", ""));
  EXPECT_THAT(Parse({"--help"}).reply, HasSubstr("--fullscreen"));

  // The flag at fault stands first in its case, because the message is searched for bad[0].
  const std::vector<const char*> cases[] = {{"--fast"},
                                            {"--config"},
                                            {"--size", "800"},
                                            {"--size", "0x600"},
                                            {"--size", "800x600x1"},
                                            {"--size", "99999999999x600"}};
  for (const auto& bad : cases) {
    try {
      Parse(bad);
      // Reached only when Parse returns, so a bad line that is accepted fails the test instead of
      // passing unseen.
      ADD_FAILURE() << bad[0] << " was read";
    } catch (const CommandLine::Mistake& mistake) {
      EXPECT_THAT(mistake.what(), HasSubstr(bad[0]));
      EXPECT_THAT(mistake.usage, HasSubstr("--profile DIR"));
    }
  }
}

TEST(ErrorWindow, SaysWhereWhyAndWhatToDoWithAProfile) {
  // The reason and the remedy are given without a full stop, since the window's text adds its own.
  const ProfileError folder("/home/ann/settings.db", "it is a folder, not a file", "Move that folder away");
  EXPECT_EQ(ErrorWindowText(folder),
            "Your progress cannot be kept in\n/home/ann/settings.db\nbecause it is a folder, not a file.\n\n"
            "Move that folder away.\n\nTo keep it in another folder, start the game with --profile FOLDER.");
  EXPECT_EQ(ErrorWindowText(std::runtime_error("There is no display")), "There is no display");
}

TEST(StepTimer, PlaysAtOneSpeedOnAnyDisplayAndDropsAStall) {
  for (const int rate : {30, 50, 60, 75, 144}) {
    StepTimer timer;
    int steps = 0;
    // Ten seconds of frames must give 600 steps, 60 a second: at 30 frames a second that is 300
    // frames of two steps. One step of slack allows for the rounding of 1.0 / rate.
    for (int frame = 0; frame < rate * 10; ++frame) steps += timer.Advance(1.0 / rate);
    EXPECT_NEAR(steps, 600, 1) << rate;
    // Thirty seconds would be 1800 steps, but one call returns no more than the cap. The zero that
    // follows shows that the remainder was dropped, not kept for later frames.
    EXPECT_EQ(timer.Advance(30), StepTimer::kMaxCatchUpSteps);
    EXPECT_EQ(timer.Advance(0), 0);
  }
}

}  // namespace
}  // namespace dusk
