/*
 * Checks the numbers that the battle view works out from the profile when it loads, and how it
 * moves from wave to wave as enemies are hit. Profile choices have to be made before `Load`, which
 * turns them into health, ki and damage. `Begin` takes pairs of wave number and enemy health, and
 * all enemies of a wave share one pool, `HealthEnemy`.
 */
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "support/battle_fixture.h"

namespace dusk {
namespace {

using GameViewTest = BattleTest;

TEST_F(GameViewTest, BonusesAddUpOnTheHerosBaseValues) {
  Profile().Vip = ConfigManager::kTopVip;
  Profile().isUsingBooster1 = Profile().isUsingBooster2 = true;
  Load();
  const auto health = static_cast<float>(view->character.health), ki = static_cast<float>(view->character.mana);
  EXPECT_FLOAT_EQ(view->MaxHealth, health * 1.3f);
  // The ki bonus is a tenth of the hero's base health, not of his ki.
  EXPECT_FLOAT_EQ(view->MaxManaPL, ki + health * 0.1f);
  EXPECT_FLOAT_EQ(view->damageFactor, 1.2f);
  EXPECT_EQ(view->Health, view->MaxHealth);
  EXPECT_FALSE(view->txtTitle->Self()->IsActive());
}

TEST_F(GameViewTest, ALateHeroIsFourTimesAsStrongAfterTheTeammatesBonus) {
  Profile().IndexHero = static_cast<int>(Hero::Brask);
  Profile().KiSelectedTarok = 5;
  Load();
  // The two bonuses multiply: a base health of 1000 would become 8000.
  EXPECT_FLOAT_EQ(view->MaxHealth, static_cast<float>(view->character.health) * 2 * 4);
  EXPECT_FLOAT_EQ(manager->moreRegenMP, 0.03f);
  EXPECT_EQ(view->timeShowShieldPet, 5);
  // It doubles health and ki, and the line names what it gives, as the picker does.
  EXPECT_EQ(view->txtTitle->text, "TEAMMATE: Bonus +100% HP, +100% Ki, +3% Ki regen, 30% Shield chance");
  Play(7.1f);
  EXPECT_FALSE(view->txtTitle->Self()->IsActive());
}

TEST_F(GameViewTest, ALaterWaveWaitsAndCanBeHitTwoSecondsAfterItBegins) {
  Begin({{1, 100}, {2, 200}, {2, 300}});
  const Ref<EnemyView> waiting = view->EnemiesOfWave(2).at(0);
  Play(5);
  EXPECT_EQ(waiting->Self()->Position(), manager->PosStartEnemy);

  Hit(100);
  EXPECT_EQ(view->WaveCurrent, 2);
  // The first wave's only enemy had 100, so one hit ends it, and the pool is filled anew with the
  // second wave's 200 + 300.
  EXPECT_EQ(view->HealthEnemy, 500);
  EXPECT_EQ(view->Count_BossInWave, 2);
  EXPECT_EQ(view->EN_dameSkill1, 2);
  Play(1.9f);
  EXPECT_FALSE(waiting->_coll->IsEnabled());
  Play(0.2f);
  EXPECT_TRUE(waiting->_coll->IsEnabled());
}

// Pooled health that rounding has left over is added by hand, in every combination of waves.
TEST_F(GameViewTest, EveryWaveAdvancesOnceAndTheLevelIsWonOnceWhateverIsLeftInThePool) {
  // Each of the three low bits stands for a wave: 5, binary 101, leaves health over in waves 1 and
  // 3 but not in 2.
  for (unsigned leftovers = 0; leftovers < 8; ++leftovers) {
    SCOPED_TRACE(leftovers);
    const int matches = Profile().CountMatch;
    Begin({{1, 100}, {1, 100}, {2, 100}, {3, 100}, {3, 100}});
    for (int wave = 1; wave <= 3; ++wave) {
      ASSERT_EQ(view->WaveCurrent, wave);
      ASSERT_FALSE(manager->isEndGame);
      if (leftovers >> (wave - 1) & 1) view->HealthEnemy += 64;
      // The count is read once, before the first hit, so it does not shrink as enemies fall. Each
      // enemy has 100 health, so one hit apiece must end the wave even with 64 left in the pool.
      for (auto left = view->EnemiesOfWave(wave).size(); left > 0; --left) Hit(100);
      Frames(1);
    }
    EXPECT_TRUE(manager->isWin);
    Play(6);
    EXPECT_EQ(Profile().CountMatch, matches + 1);
  }
}

}  // namespace
}  // namespace dusk
