/*
 * Checks how the profile object reads, mends and writes the player's stored values, and how prices
 * and sales are derived from them. Tests usually fill `Prefs` first and then call `StartProfile`,
 * because stored values are brought into range when a profile starts. Afterwards they compare the
 * object's fields with the store, which must agree. The restart test runs two engines over one
 * folder instead, to see what outlasts the process's engine.
 */
#include "profile/config_manager.h"

#include <climits>

#include "core/scene/load_scene_manager.h"
#include "core/settings/data_manager.h"
#include "profile/hero_pack_grant.h"
#include "profile/text/tr.h"
#include "profile/variable_system.h"
#include "scenes/shared/persistent_objects.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace dusk {
namespace {

class ProfileTest : public EngineTest {
 protected:
  // As on the way back to the menu: a new profile object reads the store.
  ConfigManager& StartProfile() {
    // The old object must be gone at once: while it exists, a new one counts as a later scene's
    // copy and does not start.
    if (ConfigManager::instance) DestroyImmediate(ConfigManager::instance->Self());
    AddProfile();
    Frames(1);
    return *ConfigManager::instance;
  }
};

TEST_F(ProfileTest, FirstStartOwnsTarokAndWritesTheDefaults) {
  const ConfigManager& profile = StartProfile();

  const std::pair<const char*, int> expected[]{{"idChar", 1},
                                               {"characterlevel1", 1},
                                               {"charUnlockTrans1", 1},
                                               {"isFirstLoad", 1},
                                               {"key_gold", 500},
                                               {"key_gem", 10},
                                               {"beans", 0},
                                               {"ki_selected_Tarok", -1},
                                               {"levelmax1", 0},
                                               {"level_selected_0", 0},
                                               {"per_purDone", 0},
                                               {"openKi6_Tarok", 0},
                                               {"vipCurrent", 0}};
  // The fallback of 777 tells a key that was never written from one that holds 0.
  for (const auto& [key, value] : expected) EXPECT_EQ(Prefs::GetInt(key, 777), value) << key;
  EXPECT_EQ(profile.CapsuleRare, 1);
  // The one capsule is only a default until the number changes. Adding two later stores 3.
  EXPECT_FALSE(Prefs::HasKey("NumberRareCapsule"));
}

TEST(ProfileRestartTest, ProgressSurvivesButTheLosingStreakDoesNot) {
  const TempDir folder;
  // The first engine is destroyed at the end of its pass, so the second has nothing but the folder
  // to read from. It finds 750 coins, the 500 of a first start and the 250 added.
  for (const bool isFirstRun : {true, false}) {
    Engine engine({.profileDir = folder.Path()});
    AddProfile();
    engine.Step();
    ConfigManager& profile = *ConfigManager::instance;
    if (isFirstRun) {
      profile.AddGold(250);
      profile.SetDataChar(2, 7, 1);
      profile.LevelMax = 12;
      // The index counts from 0, so 3 is the field that the second run reads as `OpenKi4_Tarok`.
      profile.OpenKi(3) = 1;
      profile.CountMatchLose = 2;
      engine.Step();
    } else {
      EXPECT_EQ(profile.Gold, 750);
      EXPECT_EQ(profile.IndexHero, 2);
      EXPECT_EQ(profile.LvChar, 7);
      EXPECT_EQ(profile.LevelMax, 12);
      EXPECT_EQ(profile.OpenKi4_Tarok, 1);
      EXPECT_EQ(profile.CountMatchLose, 0);
    }
  }
}

TEST_F(ProfileTest, LosingStreakSurvivesTheWayBackFromAMatch) {
  StartProfile().CountMatchLose = 2;
  // This object makes the difference to the restart test: with it present, a new profile object
  // keeps the losing streak instead of clearing it.
  Object::Create("Holder")->Add<LoadSceneManager>();
  EXPECT_EQ(StartProfile().CountMatchLose, 2);
}

TEST_F(ProfileTest, ALaterScenesCopyLeavesTheFirstAlone) {
  World::Get().ReplaceScene(AddProfile);
  ConfigManager::instance->isUsingBooster1 = true;
  ConfigManager::instance->CountMatchLose = 1;
  World::Get().ReplaceScene(AddProfile);
  // Gives the second copy a frame in which it could start. There is no `LoadSceneManager` here, so
  // a start would clear the streak set above.
  Frames(1);

  EXPECT_EQ(Object::FindAll<ConfigManager>().size(), 1u);
  EXPECT_TRUE(ConfigManager::instance->isUsingBooster1);
  EXPECT_EQ(ConfigManager::instance->CountMatchLose, 1) << "the copy must not start";
}

TEST_F(ProfileTest, StoredValuesAreBroughtIntoRange) {
  // Each row holds a key, the value stored and the value it must have after the start.
  const std::tuple<const char*, int, int> cases[]{
      {"idChar", 9, 4},      {"chapterCurrent", -3, 0},     {"characterlevel4", 30, 5}, {"levelCurrent0", 500, 99},
      {"levelPre0", -1, 0},  {"level_selected_0", 100, 99}, {"levelmax4", -8, 99},      {"ki_selected_Tarok", 6, 5},
      {"vipCurrent", 99, 7}, {"key_gold", INT_MIN, 0},      {"amountOfBooster2", -1, 0}};
  // Marks the store as already set up, so the values below are mended and not replaced by the
  // defaults of a first start.
  Prefs::SetInt("isFirstLoad", 1);
  // `idChar` 9 is brought down to 4, and that choice stands only if hero 4 is owned. Otherwise
  // hero 1 would be selected.
  Prefs::SetInt("charUnlockTrans4", 1);
  for (const auto& [key, stored, mended] : cases) Prefs::SetInt(key, stored);
  StartProfile();
  for (const auto& [key, stored, mended] : cases) EXPECT_EQ(Prefs::GetInt(key), mended) << key;

  DataManager::SetLevelCharacter(2, 1000);
  EXPECT_EQ(DataManager::GetLevelCharacter(2), 20);
}

TEST_F(ProfileTest, AHeroThatIsNotOwnedIsNeverLeftSelected) {
  Prefs::SetInt("isFirstLoad", 1);
  DataManager::SetLevelCharacter(1, 6);
  // Each row names a hero, whether he is owned and who is selected after the start. Falling back
  // to hero 1 must also bring his level, 6, and not that of the hero who was refused.
  for (const auto& [hero, owned, selected] : {std::tuple{3, 0, 1}, {3, 1, 3}, {2, 0, 1}}) {
    DataManager::SetUnlockTrans(hero, owned);
    Prefs::SetInt("idChar", hero);
    const ConfigManager& profile = StartProfile();
    EXPECT_EQ(Prefs::GetInt("idChar"), selected) << hero;
    EXPECT_EQ(profile.LvChar, selected == 1 ? 6 : DataManager::GetLevelCharacter(hero)) << hero;
  }
}

TEST_F(ProfileTest, LevelsFollowTheChapterOnlyWhenLoaded) {
  ConfigManager& profile = StartProfile();
  Prefs::SetInt("levelCurrent1", 9);
  profile.LevelCurrent = 4;

  profile.ChapterCurrent = 1;
  // A change of chapter leaves the value in `LevelCurrent` alone, so it is still 4 here and is
  // stored under the new chapter's key. `Load` has to come afterwards, since it replaces the 4
  // with the 9 stored for chapter 1.
  profile.LevelPre = profile.LevelCurrent;
  profile.LevelCurrent.Load();

  EXPECT_EQ(profile.LevelCurrent, 9);
  EXPECT_EQ(Prefs::GetInt("levelPre1"), 4);
  EXPECT_EQ(Prefs::GetInt("levelCurrent0"), 4);
}

TEST_F(ProfileTest, BalancesStayBetweenZeroAndTheLargestInteger) {
  ConfigManager& profile = StartProfile();
  // Spending more than is held stops at 0, and a negative amount does nothing. `INT_MIN` is
  // included because it has no positive counterpart in an int.
  const std::tuple<int, int, int> spends[]{{500, 200, 300}, {500, 700, 0}, {500, -5, 500}, {500, INT_MIN, 500}};
  for (const auto& [held, spent, left] : spends) {
    profile.Gold = held;
    profile.SpendGold(spent);
    EXPECT_EQ(Prefs::GetInt("key_gold"), left) << spent;
  }

  profile.AddCapsuleRare(2);
  EXPECT_EQ(Prefs::GetInt("NumberRareCapsule"), 3);
  // The profile already holds gems, so a plain sum would overflow. The balance stops at the
  // largest integer.
  profile.AddGem(INT_MAX);
  EXPECT_EQ(profile.Gem, INT_MAX);
}

TEST_F(ProfileTest, LookUpsStayInsideTheirLists) {
  ConfigManager& profile = StartProfile();
  profile.lstCostOltar = {1, 2000, 9'000'000};

  EXPECT_EQ(profile.GetHeroPower(Hero::Oltar, 1), Tr(Key::Power) + ": 900.000");
  EXPECT_EQ(profile.GetHeroPower(Hero::Oltar, 40), Tr(Key::Power) + ": 4.050.000.000");
  EXPECT_EQ(profile.GetHeroPower(Hero::Sefir, 0), "");
  EXPECT_EQ(profile.GetHeroName(Hero::Morrin), profile.GetHeroName(1));
  // Numbers that stand for no hero or pet give an empty name instead of reading outside the list.
  EXPECT_EQ(profile.GetHeroName(Hero::None) + profile.GetHeroName(5) + profile.GetPetName(-1), "");
  EXPECT_EQ(profile.GetHeroPrice(2), HeroPrice{});
  EXPECT_EQ(profile.GetHeroPrice(4).Type, Hero::Brask);
  EXPECT_EQ(profile.GetHeroPrice(Hero::Oltar), profile.GetHeroPrice(3));
}

TEST_F(ProfileTest, ShippedPricesCoverEveryLevelAndRise) {
  const ConfigManager& profile = StartProfile();
  for (int hero = 1; hero <= kPlayableHeroCount; ++hero) {
    const std::vector<int>& costs = profile.CostsOf(static_cast<Hero>(hero));
    // Costs are indexed by level, starting at 0, so a hero whose highest level is 20 needs 21
    // entries.
    ASSERT_EQ(std::ssize(costs), DataManager::LevelCharacterRange(hero).max + 1) << hero;
    EXPECT_TRUE(std::ranges::is_sorted(costs)) << hero;
    // Keeps the power of the highest level within an int.
    EXPECT_LE(costs.back(), INT_MAX / ConfigManager::kPowerPerCoin) << hero;
  }
  EXPECT_LE(profile.lstCostTarok[2], 2000) << "the first win must pay for the purchase that the tutorial asks for";
  EXPECT_EQ(std::ssize(profile.lstPetName), kTeammateCount);
}

TEST_F(ProfileTest, TaroksSaleDependsOnLevelStateAndSavings) {
  ConfigManager& profile = StartProfile();
  // One price for all levels makes the limits easy to see: in state 0 the sale shows from 3000 to
  // 5000 coins, 30% to 50% of the price. State 1 shows it even without coins, but not at levels 1
  // and 19, and state 2 hides it.
  profile.lstCostTarok.assign(21, 10'000);
  const struct {
    int level, state, coins;
    bool shows;
  } cases[]{{4, 0, 2999, false}, {4, 0, 3000, true},  {4, 0, 5000, true},  {4, 0, 5001, false},
            {4, 1, 0, true},     {4, 2, 4000, false}, {1, 1, 4000, false}, {19, 1, 4000, false}};
  for (const auto& [level, state, coins, shows] : cases) {
    profile.LvChar = level;
    profile.Gold = coins;
    // The state is stored under the level to be bought, one above the hero's own.
    Prefs::SetInt("sale_trans_tarok_id_" + std::to_string(level + 1), state);
    EXPECT_EQ(VariableSystem::CheckHeroPackActive(Hero::Tarok), shows) << level << ' ' << state << ' ' << coins;
  }

  // Any value but 0 may count as active, and this one does. Having bought the pack still hides it.
  Prefs::SetInt("OltarPackActive", 5);
  EXPECT_TRUE(VariableSystem::CheckHeroPackActive(Hero::Oltar));
  VariableSystem::OltarPackBought = true;
  EXPECT_FALSE(VariableSystem::CheckHeroPackActive(Hero::Oltar));
}

// The pack raises Morrin to its level: a Morrin who has got there by other ways would pay for nothing.
TEST_F(ProfileTest, MorrinsPackIsOfferedOnlyToHisOwnerBelowItsLevel) {
  StartProfile();
  VariableSystem::MorrinPackActive = true;
  // The pack is active and the level low enough, so only the missing ownership can hide the offer.
  DataManager::SetLevelCharacter(static_cast<int>(Hero::Morrin), 1);
  EXPECT_FALSE(VariableSystem::CheckHeroPackActive(Hero::Morrin)) << "not owned";
  DataManager::SetUnlockTrans(static_cast<int>(Hero::Morrin), 1);
  // The pack's own level is already too high: the offer ends one level below it.
  for (const auto& [level, shows] :
       {std::pair{0, true}, {kMorrinPackLevel - 1, true}, {kMorrinPackLevel, false}, {kMorrinPackLevel + 5, false}}) {
    DataManager::SetLevelCharacter(static_cast<int>(Hero::Morrin), level);
    EXPECT_EQ(VariableSystem::CheckHeroPackActive(Hero::Morrin), shows) << level;
  }
  // Back at a level where the pack would show, so that only the purchase can hide it.
  DataManager::SetLevelCharacter(static_cast<int>(Hero::Morrin), 1);
  VariableSystem::MorrinPackBought = true;
  EXPECT_FALSE(VariableSystem::CheckHeroPackActive(Hero::Morrin));
}

}  // namespace
}  // namespace dusk
