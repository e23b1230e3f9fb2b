#include <gtest/gtest.h>

#include <sstream>

#include "playtest/run.h"
#include "support/temp_dir.h"

namespace dusk::playtest {
namespace {

TEST(StoreNotice, ThePlayerIsToldOnceThatTheSavedGameWasDamaged) {
  const TempDir profile;
  profile.Write("settings.db", "not a database at all");
  std::istringstream source(
      "launch\nsee Your saved game was damaged\nlint\ntap PopupInfor.OnClickOk\ngone PopupInfor\n"
      "quit\nlaunch\nuntil FormMenu\nwait 1\nabsent PopupInfor\n");
  EXPECT_TRUE(RunScript(ParseScript(source, "test.play", {}), {.profileDir = profile.Path()}));
}

}  // namespace
}  // namespace dusk::playtest
