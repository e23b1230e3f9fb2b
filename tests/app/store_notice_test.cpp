/*
 * Plays short scripts against a profile whose settings.db was spoiled beforehand, and checks which
 * notice the player reads. The profile is a temporary folder handed to RunScript, so the file must
 * be in place before the script's first launch.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sstream>

#include "playtest/run.h"
#include "support/temp_dir.h"

namespace dusk::playtest {
namespace {

TEST(StoreNotice, ThePlayerIsToldOnceThatTheSavedGameWasDamaged) {
  const TempDir profile;
  profile.Write("settings.db", "not a database at all");
  // The second launch uses the same profile, so the absent popup shows that the notice does not
  // come back.
  std::istringstream source(
      "launch\nsee Your saved game was damaged\nlint\ntap PopupInfor.OnClickOk\ngone PopupInfor\n"
      "quit\nlaunch\nuntil FormMenu\nwait 1\nabsent PopupInfor\n");
  EXPECT_TRUE(RunScript(ParseScript(source, "test.play", {}), {.profileDir = profile.Path()}));
}

TEST(StoreNotice, AStoreThatRefusesTheGamesValuesIsNotBlamedOnTheDisk) {
  const TempDir profile;
  sqlite3* connection = nullptr;
  sqlite3_open(profile.Path("settings.db").c_str(), &connection);
  // The database itself is sound, but the trigger aborts the insert of one key, so a write fails
  // for a reason other than a full disk.
  sqlite3_exec(connection,
               "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
               "CREATE TRIGGER picky BEFORE INSERT ON settings WHEN NEW.key = 'isFirstLoad' BEGIN SELECT RAISE(ABORT, "
               "'not this one'); END",
               nullptr, nullptr, nullptr);
  sqlite3_close(connection);
  std::istringstream source("launch\nsee Another program may have changed the file\nlint\nunseen free space\n");
  EXPECT_TRUE(RunScript(ParseScript(source, "test.play", {}), {.profileDir = profile.Path()}));
}

}  // namespace
}  // namespace dusk::playtest
