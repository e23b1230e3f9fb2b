#include "engine/store/prefs.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/data/resources.h"
#include "engine/store/database.h"
#include "support/temp_dir.h"

namespace dusk {
namespace {

using testing::HasSubstr;
using testing::Optional;
using testing::ThrowsMessage;

TEST(Prefs, KeepsValuesAndTheirTypesAcrossRuns) {
  const TempDir profile;
  const std::string awkward("'); DROP TABLE settings;\0--", 27);
  {
    Prefs prefs(profile.Path());
    Prefs::SetInt("gone", 1);
    prefs.Commit();
    Prefs::DeleteAll();
    Prefs::SetInt("gold", -7);
    Prefs::SetFloat("whole", 2);
    Prefs::SetString("digits", "12");
    Prefs::SetString("empty", "");
    Prefs::SetString(awkward, awkward);
  }
  const Prefs prefs(profile.Path());
  EXPECT_EQ(prefs.All(),
            (Prefs::Values{{"gold", -7}, {"whole", 2.0f}, {"digits", "12"}, {"empty", ""}, {awkward, awkward}}));
  EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
  EXPECT_EQ(Prefs::GetString("gold", "none"), "none");
  EXPECT_EQ(Prefs::TakeNotice(), std::nullopt);
}

TEST(Prefs, CommitsOnlyWhenAFrameChangedSomething) {
  Prefs prefs;
  Prefs::SetInt("gold", 1);
  Prefs::SetInt("gems", 1);
  prefs.Commit();
  Prefs::SetInt("gold", 1);
  Prefs::SetInt("gems", 2);
  Prefs::SetInt("gems", 1);
  Prefs::DeleteKey("missing");
  prefs.Commit();
  EXPECT_EQ(prefs.CommitCount(), 1);
}

TEST(Prefs, AKillNeverPartsAPaymentFromWhatItBought) {
  const TempDir profile;
  int bought = 0;
  for (int round = 0; round < 20; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = fork();
    if (game == 0) {
      Prefs prefs(profile.Path());
      for (;; close(ready[1]), ready[1] = -1) {
        Prefs::SetInt("gold", Prefs::GetInt("gold") - 1);
        Prefs::SetInt("beans", Prefs::GetInt("beans") + 1);
        prefs.Commit();
      }
    }
    close(ready[1]);
    char byte = 0;
    EXPECT_EQ(read(ready[0], &byte, 1), 0);  // Returns once the first commit is made.
    close(ready[0]);
    usleep(round * 137);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    const Prefs prefs(profile.Path());
    ASSERT_EQ(Prefs::GetInt("gold"), -Prefs::GetInt("beans"));
    ASSERT_GT(Prefs::GetInt("beans"), bought);
    bought = Prefs::GetInt("beans");
  }
}

TEST(Prefs, SetsEachDamagedStoreAsideAndTellsThePlayer) {
  const TempDir profile;
  profile.Write("settings.db", "not a database at all");
  {
    const Prefs prefs(profile.Path());
    EXPECT_THAT(Prefs::TakeNotice(), Optional(HasSubstr("settings.db.damaged-1")));
    Prefs::SetInt("gold", 5);
  }
  const std::string scribbled = ReadFile(profile.Path("settings.db"))->replace(4096, 64, 64, 'x');
  profile.Write("settings.db", scribbled);

  const Prefs prefs(profile.Path());
  EXPECT_THAT(Prefs::TakeNotice(), Optional(HasSubstr("settings.db.damaged-2")));
  EXPECT_TRUE(prefs.All().empty());
  EXPECT_EQ(ReadFile(profile.Path("settings.db.damaged-1")), "not a database at all");
  EXPECT_EQ(ReadFile(profile.Path("settings.db.damaged-2")), scribbled);
}

TEST(Prefs, ReportsAFullDiskOnceAndCatchesUpAfterwards) {
  const TempDir profile;
  {
    Prefs prefs(profile.Path());
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{0, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetInt("gold", 5);
    for (int frame = 0; frame < 200; ++frame) prefs.Commit();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(Prefs::TakeNotice(), Optional(HasSubstr("cannot be saved")));
    EXPECT_EQ(Prefs::TakeNotice(), std::nullopt);
    for (int frame = 0; frame < 200; ++frame) prefs.Commit();
    EXPECT_EQ(prefs.CommitCount(), 1);
  }
  const Prefs prefs(profile.Path());
  EXPECT_EQ(Prefs::GetInt("gold"), 5);
}

TEST(Prefs, RefusesAProfileThatIsInUseOrCannotBeWritten) {
  const TempDir profile;
  EXPECT_THAT([&] { Prefs(profile.Write("file", "") + "/inside"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("cannot write")));
  const Database first(profile.Path());
  EXPECT_THAT([&] { Prefs{profile.Path()}; }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
}

}  // namespace
}  // namespace dusk
