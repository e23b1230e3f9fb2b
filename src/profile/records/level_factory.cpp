/*
 * Turns entries of the level document into records, and keeps track of the chapter that a hero
 * plays. The static loaders map the chapter they are given to one of the document's two stories,
 * pick the level by its index from 0, and check the fields that later code splits or counts by.
 * The member functions work on `idChapter` instead, which `SetChapter` has already mapped, and
 * they write progress to the store as they fill a record.
 */
#include "profile/records/level_factory.h"

#include "core/util/parse.h"
#include "engine/data/resources.h"
#include "engine/store/prefs.h"
#include "profile/hero.h"

namespace dusk {
namespace {

constexpr int kSkillsPerEnemy = 3;
constexpr int kRewardKinds = 5;

int IntOf(const Json& value) { return Utils::GetInt(value.Text()); }

float FloatOf(const Json& value) { return Utils::GetFloat(value.Text()); }

int WaveOf(const Json& value) {
  const int wave = IntOf(value);
  // A malformed number reads 0 and so fails here too, instead of giving an enemy a wave that does
  // not exist.
  if (wave < 1 || wave > LevelData::kMostWaves) value.Fail("is not 1, 2 or 3");
  return wave;
}

std::string JoinedNumbersOf(const Json& value, int count) {
  std::string text = value.Text();
  // Checks how many parts there are, not what they hold: "10-20-70" passes for a count of 3, and
  // "10-20" fails.
  if (std::ssize(Utils::Split(text, '-')) != count) {
    value.Fail("is not " + std::to_string(count) + " numbers joined by \"-\"");
  }
  return text;
}

Json LevelsOf(const Json& json, int storedChapter) {
  return json["data"]["chapter"][LevelFactory::ResourceChapter(storedChapter)]["level"];
}

Enemy ReadEnemy(const Json& entry) {
  // The name, block, regeneration and skills are not set here and keep their defaults.
  return {.id = IntOf(entry["idEnemy"]),
          .health = FloatOf(entry["health"]),
          .mana = IntOf(entry["mana"]),
          .PercentSkill = JoinedNumbersOf(entry["percentSkill"], kSkillsPerEnemy),
          .Dame = JoinedNumbersOf(entry["dame"], kSkillsPerEnemy),
          .posFirstStart = IntOf(entry["indexpos"]),
          .wave = WaveOf(entry["wave"]),
          .canMove = IntOf(entry["canMove"]),
          .normalrate = FloatOf(entry["normalrate"]),
          .attackrate = FloatOf(entry["attackrate"])};
}

}  // namespace

Json LevelFactory::Document() { return Resources::LoadJson("leveldata"); }

// Stored chapters are hero numbers less 1: Tarok 0 and Brask 3 give story 0, Morrin 1 and Oltar 2
// give story 1. Mapping a result again leaves it unchanged, so an `idChapter` may be passed in as
// well.
int LevelFactory::ResourceChapter(int storedChapter) { return storedChapter == 1 || storedChapter == 2 ? 1 : 0; }

int LevelFactory::LevelCount(const Json& json, int storedChapter) { return LevelsOf(json, storedChapter).Count(); }

Level LevelFactory::LoadDataBoss(const Json& json, int indexLevel, int storedChapter) {
  const Json entry = LevelsOf(json, storedChapter)[indexLevel];
  Level level;
  level.LevelSelected = indexLevel;
  level.RewardCoin = IntOf(entry["rewardcoin"]);
  level.FirstBonus = IntOf(entry["firstbonus"]);
  level.RewardBonus = JoinedNumbersOf(entry["rewardbonus"], kRewardKinds);
  // One weight more than there are rewards, because the last is the weight of winning nothing.
  level.RewardPercent = JoinedNumbersOf(entry["rewardpercent"], kRewardKinds + 1);
  for (const Json& enemy : entry["idBoss"].Elements()) level.lstidEnemy.push_back(IntOf(enemy["idEnemy"]));
  level.countEnemyInLevel = static_cast<int>(level.lstidEnemy.size());
  return level;
}

LevelData LevelFactory::LoadFight(const Json& json, int indexLevel, int storedChapter) {
  const Json entry = LevelsOf(json, storedChapter)[indexLevel];
  // A level's own wave count obeys the same limits as the wave of an enemy.
  LevelData level{.idLevel = IntOf(entry["id"]),
                  .soBoss = IntOf(entry["soboss"]),
                  .firstMatchBonus = IntOf(entry["firstbonus"]),
                  .maxWave = WaveOf(entry["soWave"])};
  for (const Json& enemy : entry["idBoss"].Elements()) level.lstEnemy.push_back(ReadEnemy(enemy));
  // A fight needs at least one enemy, whereas the briefing's loader accepts an empty list.
  if (level.lstEnemy.empty()) entry["idBoss"].Fail("has no enemy");
  return level;
}

void LevelFactory::SetChapter(int idHero) {
  if (idHero >= 1 && idHero <= kPlayableHeroCount) idChapter = ResourceChapter(idHero - 1);
}

Level LevelFactory::LoadLevelData(const Json& json, int idHero) {
  // Has to run first: it sets `idChapter`, which picks the entry and the key below, and the
  // record's chapter, under which the count is saved.
  Level level = SaveLevelSelected(idHero, 0);
  const int openAtFirst = IntOf(json["data"]["chapter"][idChapter]["openAll"]);
  // The document's "openAll" counts only until a count is stored. The setter writes the result
  // back, so later calls find it in the store.
  level.SetLevelOpened(Prefs::GetInt(Level::LevelOpenedKey(idChapter), openAtFirst));
  return level;
}

Level LevelFactory::SaveLevelSelected(int idHero, int levelSelected) {
  SetChapter(idHero);
  Level level;
  level.SetChapter(idChapter);
  level.LevelSelected = levelSelected;
  return level;
}

}  // namespace dusk
