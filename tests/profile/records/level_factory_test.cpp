/*
 * Feeds small level files made from one JSON text to LevelFactory and checks what comes back. The
 * briefing and the fight are loaded from the same entry, whose numbers are partly written as text,
 * and have to cope with that alike. Damaged variants of the same text must raise a DataError that
 * names the path to the entry at fault.
 */
#include "profile/records/level_factory.h"

#include <gmock/gmock.h>

#include "engine/store/prefs.h"

namespace dusk {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Two chapters, of which only the second has a level. `from` is replaced by `to` in it.
Json Levels(std::string_view from = "", std::string_view to = "") {
  std::string text = R"({"data": {"chapter": [{"openAll": 1, "level": []}, {"openAll": "4", "level": [
    {"id": 7, "soboss": "2", "firstbonus": "lots", "soWave": 2, "rewardcoin": " 250 ",
     "rewardbonus": "1-1-1-1-1", "rewardpercent": "5-5-5-5-5-75", "idBoss": [
      {"idEnemy": 3, "normalrate": 1.5, "attackrate": "2.25", "canMove": 0, "wave": 1, "indexpos": 2,
       "dame": "10-20-30", "health": 900, "mana": 40, "percentSkill": "50-30-20"},
      {"idEnemy": "14", "normalrate": 1, "attackrate": 2, "canMove": 1, "wave": 2, "indexpos": 0,
       "dame": "1-2-3", "health": 3e9, "mana": 80, "percentSkill": "100-0-0"}]}]}]}})";
  // Only the first occurrence is replaced, and a text that lacks the wanted part makes replace
  // throw. The empty default is found at 0 with length 0, which leaves the text unchanged.
  return Json::Parse(text.replace(text.find(from), from.size(), to), "leveldata");
}

TEST(LevelFactoryTest, BriefingAndFightReadTheSameLevelTolerantly) {
  // The file has chapters 0 and 1, and both stored values end at chapter 1: 2 lies past the last
  // one and still gives its level.
  for (const int storedChapter : {1, 2}) {
    const Level briefing = LevelFactory::LoadDataBoss(Levels(), 0, storedChapter);
    EXPECT_EQ(briefing.RewardCoin, 250);
    EXPECT_EQ(briefing.FirstBonus, 0);
    EXPECT_EQ(briefing.lstidEnemy, (std::vector{3, 14}));
    EXPECT_EQ(briefing.countEnemyInLevel, 2);

    const LevelData fight = LevelFactory::LoadFight(Levels(), 0, storedChapter);
    EXPECT_EQ(fight.soBoss, 2);
    ASSERT_EQ(fight.lstEnemy.size(), 2u);
    EXPECT_EQ(fight.lstEnemy[0].attackrate, 2.25f);
    EXPECT_EQ(fight.lstEnemy[0].Dame, "10-20-30");
    EXPECT_EQ(fight.lstEnemy[1].health, 3e9f);
  }
  EXPECT_EQ(LevelFactory::LevelCount(Levels(), 3), 0) << "Brask follows the first story";
}

TEST(LevelFactoryTest, BrokenDataNamesTheResourceAndTheEntry) {
  // The wave becomes 4 in a level whose soWave is 2. The last row leaves idBoss empty and lets
  // "rest" take over its list, so the brackets still match.
  const std::tuple<const char*, const char*, const char*> cases[]{
      {"\"mana\": 80", "\"power\": 80", "leveldata: data.chapter[1].level[0].idBoss[1].mana"},
      {"\"wave\": 2", "\"wave\": 4", "idBoss[1].wave"},
      {"10-20-30", "10-20", "idBoss[0].dame"},
      {"\"idBoss\": [", "\"idBoss\": [], \"rest\": [", "level[0].idBoss has no enemy"}};
  for (const auto& [from, to, message] : cases) {
    const Json broken = Levels(from, to);
    EXPECT_THAT([&] { LevelFactory::LoadFight(broken, 0, 1); }, ThrowsMessage<DataError>(HasSubstr(message)));
  }
  EXPECT_THAT([] { LevelFactory::LoadDataBoss(Levels(), 5, 1); }, ThrowsMessage<DataError>(HasSubstr("level[5]")));
}

TEST(LevelFactoryTest, OpenedLevelsComeFromTheDataUntilSomeAreStored) {
  const Prefs prefs;
  LevelFactory factory;
  Level level = factory.LoadLevelData(Levels(), 3);
  EXPECT_EQ(Prefs::GetInt("chapterlvopened1"), 4);

  // A stored value wins over the openAll of "4" in the file, so the second load gives 9.
  level.SetLevelOpened(9);
  EXPECT_EQ(factory.LoadLevelData(Levels(), 5).LevelOpened(), 9);
}

}  // namespace
}  // namespace dusk
