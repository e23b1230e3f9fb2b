// The levels, the enemy kinds and their rigs must fit each other and the code that reads them.
#include <numeric>
#include <set>

#include "core/util/parse.h"
#include "engine/anim/skeleton.h"
#include "engine/render/sprite.h"
#include "fighters/enemy/enemy_id.h"
#include "fighters/skills/action_skill.h"
#include "profile/records/level_factory.h"
#include "support/battle_fixture.h"

namespace dusk {
namespace {

class CampaignTest : public BattleTest {
 protected:
  const Json levels = LevelFactory::Document();
  const Json kinds = Resources::LoadJson("datagame")["levelEnemy"];
};

TEST_F(CampaignTest, EveryLevelCanBeFoughtToItsEnd) {
  Load();
  ASSERT_EQ(LevelFactory::LevelCount(levels, 0), 100);
  ASSERT_EQ(LevelFactory::LevelCount(levels, 1), 83);
  std::set<int> met;
  for (const int chapter : {0, 1}) {
    for (int index = 0; index < LevelFactory::LevelCount(levels, chapter); ++index) {
      SCOPED_TRACE(fmt::format("chapter {}, level {}", chapter, index));
      const LevelData level = LevelFactory::LoadFight(levels, index, chapter);
      EXPECT_EQ(level.soBoss, std::ssize(level.lstEnemy));
      EXPECT_LE(level.soBoss, 4);
      int wave = 0;
      std::set<std::pair<int, int>> places;
      for (const Enemy& enemy : level.lstEnemy) {
        met.insert(enemy.id);
        // The hero's shots aim at the first of the list, so it must be in the order of the waves.
        EXPECT_TRUE(enemy.wave == wave || enemy.wave == wave + 1);
        wave = enemy.wave;
        // One that stands never enters after the first wave, and in the first is pushed off the screen in a long fight.
        EXPECT_TRUE(enemy.canMove == 1 || (index == 0 && wave == 1));
        EXPECT_TRUE(enemy.posFirstStart >= 0 && enemy.posFirstStart < std::ssize(view->lstPosEnemy));
        EXPECT_TRUE(places.emplace(wave, enemy.posFirstStart).second);
        EXPECT_GT(enemy.mana, 0) << "a power beyond 32 bits reads 0";
        EXPECT_TRUE(enemy.health >= 1 && enemy.attackrate > 0 && enemy.normalrate > 0);
      }
      EXPECT_EQ(wave, level.maxWave);
    }
  }
  EXPECT_EQ(std::ssize(met), kinds.Count());
  EXPECT_EQ(*met.rbegin(), kinds.Count() - 1);
}

TEST_F(CampaignTest, TheBriefingAndTheResultAgreeOnEveryReward) {
  for (const int chapter : {0, 1}) {
    for (int index = 0; index < LevelFactory::LevelCount(levels, chapter); ++index) {
      SCOPED_TRACE(fmt::format("chapter {}, level {}", chapter, index));
      const Level level = LevelFactory::LoadDataBoss(levels, index, chapter);
      EXPECT_TRUE(level.FirstBonus >= 20 || (level.FirstBonus > 0 && level.FirstBonus < 10));
      const std::vector<int> amounts = Utils::GetInts(level.RewardBonus), odds = Utils::GetInts(level.RewardPercent);
      EXPECT_EQ(std::accumulate(odds.begin(), odds.end(), 0), 100);
      for (std::size_t kind = 0; kind < amounts.size(); ++kind) {
        EXPECT_EQ(amounts[kind] > 0, odds[kind] > 0);
        EXPECT_TRUE(kind == 0 || amounts[kind] <= 1) << "only gems come by more than one";
      }
    }
  }
}

TEST_F(CampaignTest, TheRivalsWaitAtTheLevelsForWhichTheyAreDressed) {
  const auto has = [&](int chapter, int index, int kind) {
    return std::ranges::count(LevelFactory::LoadDataBoss(levels, index, chapter).lstidEnemy, kind) == 1;
  };
  for (const int index : {6, 30}) EXPECT_TRUE(has(0, index, EnemyId::kRivalMorrin)) << index;
  for (const int index : {4, 19, 22, 30, 35, 40, 41, 42}) EXPECT_TRUE(has(1, index, EnemyId::kRivalTarok)) << index;
}

// That the animations fire their events is shown by playing them, in the test of the attacks.
TEST_F(CampaignTest, EveryKindHasItsPortraitItsAnimationsAndAMixOfAttacksOfItsOwn) {
  std::set<std::string> mixes;
  for (int kind = 0; kind < kinds.Count(); ++kind) {
    SCOPED_TRACE(kinds[kind]["name"].String());
    EXPECT_TRUE(Sprite::Exists(fmt::format("portraits/enemies/enemy_{}", kind)));
    Load({{1, 1000, kind}});
    const Ref<EnemyView> enemy = view->EnemiesOfWave(1).at(0);
    for (int animation = 0; animation <= EnemyView::kSkill3; ++animation) enemy->ChangeAnimation(animation, false);
    std::string mix;
    for (const Skill& skill : enemy->enemy.lstSkill)
      mix += view->actionSkill->lstSkillEnemy1.at(skill.coreSkill.indexSkill).Name();
    EXPECT_TRUE(mixes.insert(mix).second) << mix;
  }
}

}  // namespace
}  // namespace dusk
