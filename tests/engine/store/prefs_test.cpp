/*
 * Drives the saved settings through real files in a temporary profile folder, closing and
 * reopening the store to see what reached the disk. The static calls of Prefs act on the object
 * that is alive, so a test scopes one object in a block and lets it end before opening the next on
 * the same folder. Helpers bring about the troubles: another program's changes, a full disk, a
 * folder that takes no new files. Trouble met while opening arrives as a ProfileError, later
 * trouble as a notice to take once.
 */
#include "engine/store/prefs.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "engine/data/resources.h"
#include "engine/store/database.h"
#include "support/temp_dir.h"

namespace dusk {
namespace {

using testing::HasSubstr;
using testing::Optional;
using testing::ThrowsMessage;

// As another program might leave the file.
std::string Reshaped(const TempDir& profile, const char* sql) {
  // Opens the file through SQLite itself, which creates it when it is not there yet. Returning the
  // folder lets a call stand directly as the argument of Prefs.
  sqlite3* connection = nullptr;
  sqlite3_open(profile.Path("settings.db").c_str(), &connection);
  EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(connection);
  return profile.Path();
}

// Writes fail as on a full disk for as long as it lives.
struct FullDisk {
  // A size limit of 0 makes each write to a regular file fail, for the whole process. SIGXFSZ has
  // to be ignored before the limit drops, as by default it ends the process instead of letting
  // write return an error. Only the soft limit changes: without the old hard limit, an ordinary
  // user could not raise it again.
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{0, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

  rlimit usual{};
};

TEST(Prefs, KeepsValuesAndTheirTypesAcrossRuns) {
  const TempDir profile;
  // The length is given because the text holds a NUL after 24 characters, where a plain C string
  // would end. Quotes and SQL must come back as data, both as key and as value.
  const std::string awkward("'); DROP TABLE settings;\0--", 27);
  {
    Prefs prefs(profile.Path());
    // Committed first, so that DeleteAll has to remove a stored row and not just a value in
    // memory. What follows is never committed by hand: the end of the block must save it.
    Prefs::SetInt("gone", 1);
    prefs.Commit();
    Prefs::DeleteAll();
    Prefs::SetInt("gold", -7);
    // A whole number set as a float has to return as 2.0f, not as the integer 2.
    Prefs::SetFloat("whole", 2);
    Prefs::SetString("digits", "12");
    Prefs::SetString("empty", "");
    Prefs::SetString(awkward, awkward);
  }
  const Prefs prefs(profile.Path());
  EXPECT_EQ(prefs.All(),
            (Prefs::Values{{"gold", -7}, {"whole", 2.0f}, {"digits", "12"}, {"empty", ""}, {awkward, awkward}}));
  // Reading a value as another type gives the caller's default: "12" is not turned into 12.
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
  // Gems go from 1 to 2 and back to 1 between two commits, so nothing differs from what was saved
  // and the count stays at 1.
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
    // The child never leaves its loop, so it cannot run on into the rest of the test. The first
    // pass closes its end of the pipe after the commit; later passes close -1, which does nothing.
    if (game == 0) {
      Prefs prefs(profile.Path());
      for (;; close(ready[1]), ready[1] = -1) {
        Prefs::SetInt("gold", Prefs::GetInt("gold") - 1);
        Prefs::SetInt("beans", Prefs::GetInt("beans") + 1);
        prefs.Commit();
      }
    }
    // The parent's copy must go too, or read would never see the end of the pipe and would wait
    // forever.
    close(ready[1]);
    char byte = 0;
    EXPECT_EQ(read(ready[0], &byte, 1), 0);  // Returns once the first commit is made.
    close(ready[0]);
    // Delays from 0 to 2603 microseconds let the kill land at different points of a commit.
    usleep(round * 137);
    kill(game, SIGKILL);
    // Waits until the child is gone and its files are closed, before the same store is opened
    // here.
    waitpid(game, nullptr, 0);

    const Prefs prefs(profile.Path());
    ASSERT_EQ(Prefs::GetInt("gold"), -Prefs::GetInt("beans"));
    // At least one commit came before the kill, so the beans must have grown since the last round.
    // This also shows that finished commits survive.
    ASSERT_GT(Prefs::GetInt("beans"), bought);
    bought = Prefs::GetInt("beans");
  }
}

// Lets nobody, root included, add, remove or rename a file in the folder for as long as it lives. Root writes past the
// permissions, and only a folder marked immutable stops it, where the file system has the mark.
class SealedFolder {
 public:
  explicit SealedFolder(std::string folder) : folder_(std::move(folder)) {
    namespace fs = std::filesystem;
    fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
    if (geteuid() == 0) Mark(FS_IMMUTABLE_FL, 0);
  }
  ~SealedFolder() {
    // The mark goes first, because an immutable folder refuses a change of its permissions.
    if (geteuid() == 0) Mark(0, FS_IMMUTABLE_FL);
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  }
  // A copy would unseal the folder when it ended, while the original still counted on the seal.
  SealedFolder(const SealedFolder&) = delete;
  SealedFolder& operator=(const SealedFolder&) = delete;

  // Tries the real thing, since Mark passes over failures silently and a file system may lack the
  // mark. A probe that could be created is removed again.
  bool Holds() const {
    const std::string probe = folder_ + "/probe";
    const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) return true;
    close(file);
    unlink(probe.c_str());
    return false;
  }

 private:
  void Mark(int added, int removed) const {
    const int folder = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (int flags = 0; folder >= 0 && ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0) {
      // Changes only the named bits and keeps the folder's other flags.
      flags = (flags | added) & ~removed;
      ioctl(folder, FS_IOC_SETFLAGS, &flags);
    }
    if (folder >= 0) close(folder);
  }

  std::string folder_;
};

TEST(Prefs, SetsEachDamagedStoreAsideAndTellsThePlayer) {
  const TempDir profile;
  profile.Write("settings.db", "not a database at all");
  {
    const Prefs prefs(profile.Path());
    EXPECT_THAT(Prefs::TakeNotice(), Optional(HasSubstr("settings.db.damaged-1")));
    Prefs::SetInt("gold", 5);
  }
  // At SQLite's default page size, byte 4096 begins the second page. The header before it stays
  // whole, so this damage lies deeper than that of the first file.
  const std::string scribbled = ReadFile(profile.Path("settings.db"))->replace(4096, 64, 64, 'x');
  profile.Write("settings.db", scribbled);

  const Prefs prefs(profile.Path());
  EXPECT_THAT(Prefs::TakeNotice(), Optional(HasSubstr("settings.db.damaged-2")));
  EXPECT_TRUE(prefs.All().empty());
  // Both damaged files must survive byte for byte; the number counts up so that the second does
  // not replace the first.
  EXPECT_EQ(ReadFile(profile.Path("settings.db.damaged-1")), "not a database at all");
  EXPECT_EQ(ReadFile(profile.Path("settings.db.damaged-2")), scribbled);
}

TEST(Prefs, SaysWhatToDoWithADamagedStoreThatItsFolderDoesNotLetGo) {
  const TempDir profile;
  profile.Write("settings.db", "not a database at all");
  profile.Write("lock", "");  // left by the game's last run there
  // Declared after the profile and so destroyed before it, which makes the folder writable again
  // by the time TempDir ends. Both files have to be written before this line.
  const SealedFolder sealed(profile.Path());
  if (!sealed.Holds()) GTEST_SKIP() << "nothing on this file system keeps root from writing to a folder";

  try {
    Prefs{profile.Path()};
    ADD_FAILURE() << "the damaged store was opened";
  } catch (const ProfileError& error) {
    EXPECT_EQ(error.path, profile.Path("settings.db"));
    EXPECT_THAT(error.reason, HasSubstr("it is damaged, and the game is not allowed to write to its folder"));
    EXPECT_THAT(error.advice, HasSubstr("Make the folder writable, then start the game again"));
  }
  EXPECT_EQ(ReadFile(profile.Path("settings.db")), "not a database at all");
}

TEST(Prefs, ReportsAFullDiskOnceAndCatchesUpAfterwards) {
  const TempDir profile;
  {
    Prefs prefs(profile.Path());
    {
      // Starts after the store is open, since opening on a full disk throws. Its block ends before
      // the commits that are to succeed.
      const FullDisk full;
      Prefs::SetInt("gold", 5);
      for (int frame = 0; frame < 200; ++frame) prefs.Commit();
    }

    EXPECT_THAT(Prefs::TakeNotice(), Optional(HasSubstr("cannot be saved")));
    EXPECT_EQ(Prefs::TakeNotice(), std::nullopt);
    for (int frame = 0; frame < 200; ++frame) prefs.Commit();
    // Failed attempts do not count, and once the value is saved the remaining frames find nothing
    // to write.
    EXPECT_EQ(prefs.CommitCount(), 1);
  }
  const Prefs prefs(profile.Path());
  EXPECT_EQ(Prefs::GetInt("gold"), 5);
}

TEST(Prefs, SaysWhyAProfileCannotBeUsedAndWhatToDo) {
  const struct {
    std::string name;
    // Prepares the trouble and returns the folder to open. An empty `file` means that the error
    // must name this folder itself.
    std::function<std::string(const TempDir&)> make;
    std::string file, reason, advice;
  } cases[] = {
      {"a file on its way", [](auto& dir) { return dir.Write("file", "") + "/inside"; }, "",
       "a file stands where one of its folders should be", "Move that file away"},
      {"a folder for its file",
       [](auto& dir) { return std::filesystem::create_directory(dir.Path("settings.db")), dir.Path(); }, "settings.db",
       "it is a folder, not a file", "Move that folder away"},
      {"a broken link",
       [](auto& dir) {
         // The comma runs the first call for its effect and returns the path. Nothing named
         // gone.db exists, so the link leads nowhere.
         return std::filesystem::create_symlink(dir.Path("gone.db"), dir.Path("settings.db")), dir.Path();
       },
       "settings.db", "it is a link to " + std::string("/"), "Bring back what it points to"},
      {"a column more",
       [](auto& dir) { return Reshaped(dir, "CREATE TABLE settings (key PRIMARY KEY, value, since NOT NULL)"); },
       "settings.db", "another program has changed its table, which now refuses the game's values",
       "Bring back a copy"},
      {"a view",
       [](auto& dir) {
         return Reshaped(dir, "CREATE TABLE kept (key, value); CREATE VIEW settings AS SELECT * FROM kept");
       },
       "settings.db", "because it is a view", "move it out of its folder"},
      {"a trigger",
       [](auto& dir) {
         return Reshaped(dir,
                         "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                         "CREATE TRIGGER frozen BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'frozen'); END");
       },
       "settings.db", "(frozen)", "begin a new game"},
  };
  for (const auto& [name, make, file, reason, advice] : cases) {
    const TempDir profile;
    const std::string folder = make(profile);
    try {
      // The braces matter: `Prefs(folder);` would declare a variable named folder instead of
      // opening the store.
      Prefs{folder};
      ADD_FAILURE() << name << " was opened";
    } catch (const ProfileError& error) {
      EXPECT_EQ(error.path, file.empty() ? folder : profile.Path(file)) << name;
      EXPECT_THAT(error.reason, HasSubstr(reason)) << name;
      EXPECT_THAT(error.advice, HasSubstr(advice)) << name;
      EXPECT_THAT(error.what(), HasSubstr(error.path + ": " + error.reason + ". " + error.advice)) << name;
    }
  }

  const TempDir profile;
  {
    const FullDisk full;
    EXPECT_THAT([&] { Prefs{profile.Path()}; }, ThrowsMessage<ProfileError>(HasSubstr("the disk is full. Free some")));
  }
  // Holds the store for the rest of the test, as a second running game would.
  const Database first(profile.Path());
  EXPECT_THAT([&] { Prefs{profile.Path()}; },
              ThrowsMessage<ProfileError>(HasSubstr("another copy of the game is using it. Close that copy")));
}

TEST(Prefs, NamesWhyAFrameCouldNotBeSaved) {
  const TempDir profile;
  {
    Prefs prefs(Reshaped(profile, "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID"));
    // Added through a second connection once the game has the store open, so opening succeeds and
    // the refusal first shows in Commit.
    Reshaped(
        profile,
        "CREATE TRIGGER picky BEFORE INSERT ON settings WHEN NEW.key = 'gold' BEGIN SELECT RAISE(ABORT, 'no'); END");
    Prefs::SetInt("gold", 5);
    prefs.Commit();
    EXPECT_THAT(Prefs::TakeNotice(), Optional(HasSubstr("refuses the game's changes")));
  }
  EXPECT_EQ(Prefs(profile.Path()).All(), Prefs::Values());
}

}  // namespace
}  // namespace dusk
