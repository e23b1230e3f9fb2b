/*
 * Checks what the end of a match writes to the profile and the store, and which forms it opens.
 * Most tests skip the fight: `Enter` loads a battle and then sets the levels, and `Settle` sets
 * the result and runs the manager's settlement directly. The last two go through `SetEndgame`
 * instead, because they are about the revive offer that comes before the settlement. Loops settle
 * several matches on one store, so a later row can depend on what earlier rows left there.
 */
#include "core/settings/data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/result/form_download.h"
#include "match/result/form_end_game.h"
#include "match/result/form_rate.h"
#include "match/result/form_save_me.h"
#include "match/result/popup_watch_ads.h"
#include "match/tutorial/form_tut.h"
#include "profile/variable_system.h"
#include "screens/story/briefing_rules.h"
#include "services/ks_interface.h"
#include "shop/currency/form_coins.h"
#include "shop/packs/form_pack_iap.h"
#include "support/battle_fixture.h"

namespace dusk {
namespace {

class SettlementTest : public BattleTest {
 protected:
  // With `percent_RwNotthing` at 1 a win brings no random loot, so the sums below are exact. The
  // loot test sets it to 0 and `percent_RwGem` to 1, which makes its gems just as certain.
  SettlementTest() {
    ShopLesson::step = ShopLesson::kPlay;
    VariableSystem::IsRemoveAdsForever = true;
    Profile().percent_RwNotthing = 1;
  }

  // The levels are set after `Load`, so the scene loads with the level left by `Settle`, and only
  // the settlement sees the ones given here.
  void Enter(int level, int furthest) {
    Load();
    Profile().LevelSelected = level;
    Profile().LevelCurrent = level;
    Profile().LevelMax = furthest;
  }

  // The level numbers go back to 0 at the end because the next `Enter` loads the battle before it
  // sets its own.
  void Settle(bool won) {
    manager->isWin = won;
    manager->SetInforEndGame();
    Profile().LevelSelected = 0;  // the fixture has no other level to load
    Profile().LevelCurrent = 0;
  }
};

TEST_F(SettlementTest, OnlyTheFurthestLevelOpensTheNextAndTheLastOneCompletesTheStory) {
  // Replaying level 2 with level 5 reached changes nothing, while winning level 5 opens 6. Winning
  // level 6 also unlocks Morrin, and he is still unlocked in the last row because the store is
  // kept. Level 99 has no successor, so it sets the completion marks instead.
  const struct {
    int level, furthest, after, morrin, completed;
  } cases[]{{2, 5, 5, 0, 0}, {5, 5, 6, 0, 0}, {6, 6, 7, 1, 0}, {99, 99, 99, 1, 1}};
  for (const auto& [level, furthest, after, morrin, completed] : cases) {
    SCOPED_TRACE(level);
    Enter(level, furthest);
    Settle(true);
    EXPECT_EQ(Prefs::GetInt("levelmax1"), after);
    EXPECT_EQ(DataManager::GetUnlockTransform(2), morrin);
    EXPECT_EQ(Prefs::GetInt("level100passed"), completed);
    EXPECT_EQ(Prefs::GetInt("achievementReveal11"), completed);
  }
}

TEST_F(SettlementTest, EachStoryEndsAtTheLastLevelOfItsChapter) {
  // The same level can be the end of one story and not of another: 82 leads to 83 for hero 4 but
  // is final for hero 3. Chapters count from 0 and heroes from 1.
  const struct { int hero, level, after; } cases[]{{4, 82, 83}, {4, 99, 99}, {3, 82, 82}};
  for (const auto& [hero, level, after] : cases) {
    SCOPED_TRACE(hero);
    Profile().IndexHero = hero;
    Profile().ChapterCurrent = hero - 1;
    Enter(level, level);
    Settle(true);
    EXPECT_EQ(Prefs::GetInt(ConfigManager::LevelMaxKey(hero)), after);
  }
}

TEST_F(SettlementTest, MorrinKeepsTheLevelsThatHeHoldsWhenHeJoins) {
  // Morrin is locked again for each row, so that the win at level 6 makes him join anew. A stored
  // level of 0 becomes 1, while 3 stays 3.
  for (const auto& [held, joins] : {std::pair{0, 1}, {3, 3}}) {
    DataManager::SetUnlockTrans(2, 0);
    DataManager::SetLevelCharacter(2, held);
    Enter(6, 6);
    Settle(true);
    EXPECT_EQ(DataManager::GetLevelCharacter(2), joins) << held;
  }
}

TEST_F(SettlementTest, AWinPaysForTheLevelAndForEachEnemyWhatTheBriefingTold) {
  // The furthest level pays in full, though its win opens the next; a replay pays less.
  for (const auto& [furthest, perEnemy] : {std::pair{10, 380}, {12, 280}}) {
    Enter(10, furthest);
    view->levelData.soBoss = 2;
    // Without a stored roll, `EnemyCoins` draws one and keeps it under this key.
    Prefs::DeleteKey("coinRoll_1_level_10");
    const int told = EnemyCoins(1, 10, furthest, 2);
    const int roll = Prefs::GetInt("coinRoll_1_level_10");
    ASSERT_GE(roll, kLowestCoinRoll);
    ASSERT_LE(roll, kHighestCoinRoll);
    // A fixed roll makes the amounts exact: two enemies bring 760 at the furthest level and 560 in
    // a replay. The drawn roll is put back afterwards, because the settlement must use it to pay
    // what was told before the fight.
    Prefs::SetInt("coinRoll_1_level_10", 190);
    EXPECT_EQ(EnemyCoins(1, 10, furthest, 2), 2 * perEnemy);
    Prefs::SetInt("coinRoll_1_level_10", roll);

    const int coins = Profile().Gold;
    Settle(true);
    EXPECT_EQ(manager->goldEarns, told);
    EXPECT_EQ(Prefs::GetInt("coinRoll_1_level_10"), roll);
    EXPECT_EQ(Profile().Gold, coins + manager->goldEarns + manager->goldLevel);
  }
}

TEST_F(SettlementTest, LootAndTheFirstWinBonusArePaidOnce) {
  Profile().percent_RwNotthing = 0;
  Profile().percent_RwGem = 1;
  Profile().rewardGem = 4;
  // Read once before both wins, so the second one must add nothing, although it sets
  // `firstBonusMatch` again.
  const int gems = Profile().Gem;
  for (int win = 0; win < 2; ++win) {
    Enter(1, 2);
    view->firstBonusMatch = 9;
    Settle(true);
    EXPECT_EQ(Profile().Gem, gems + 4 + 9);
  }
}

TEST_F(SettlementTest, TheTotalCountsUpToAllTheCoinsPaid) {
  // A bonus of 10 is paid in coins and belongs in the total. One of 9 adds no coins; the loot test
  // above shows it paid in gems.
  for (const auto& [bonus, coinsOfBonus] : {std::pair{10, 10}, {9, 0}}) {
    Enter(1, 2);
    view->firstBonusMatch = bonus;
    // Forgets that this level's bonus was paid, or the later rows would get none.
    Prefs::DeleteKey("firstMatchBonus_1_level_1");
    const int coins = Profile().Gold;
    Settle(true);
    // The total counts up over time, so its text can be compared only after this.
    Play(3);
    EXPECT_EQ(Profile().Gold, coins + manager->goldAll + coinsOfBonus);
    EXPECT_EQ(manager->formEndGame->txt_GoldTotal->text, std::to_string(manager->goldAll + coinsOfBonus));
  }
}

// However they come, and however often the store reports them, double coins pay a match's coins once more.
TEST_F(SettlementTest, DoubleCoinsPayTheMatchOnceMore) {
  const struct {
    const char* name;
    bool owned, byVideo, boughtInFight;
    int boughtAfter;
  } cases[]{{"owned", true, true, false, 0},
            {"bought in the fight", false, false, true, 0},
            {"bought on the result screen", false, false, false, 1},
            {"reported twice", false, false, false, 2},
            {"bought after the briefing's video", false, true, false, 1}};
  for (const auto& [name, owned, byVideo, boughtInFight, boughtAfter] : cases) {
    SCOPED_TRACE(name);
    Enter(1, 2);
    view->firstBonusMatch = 10;
    Prefs::DeleteKey("firstMatchBonus_1_level_1");
    Profile().IapDouble = owned;
    Profile().isDoubleRewarded = byVideo;
    const int coins = Profile().Gold, earned = Prefs::GetInt("coinearn");
    if (boughtInFight) Profile().PurchaseSuccessDoubleCoin();
    Settle(true);
    for (int purchase = 0; purchase < boughtAfter; ++purchase) Profile().PurchaseSuccessDoubleCoin();
    Play(3);
    // The first-win bonus is not doubled: 100 coins from the match make 210. Owning double coins
    // and having watched the video together still double only once, and so does a purchase
    // reported twice.
    EXPECT_EQ(Profile().Gold, coins + 10 + 2 * manager->goldAll);
    EXPECT_EQ(manager->formEndGame->txt_GoldTotal->text, std::to_string(10 + 2 * manager->goldAll));
    // The VIP ladder counts as earned what the total shows.
    EXPECT_EQ(Prefs::GetInt("coinearn"), earned + 10 + 2 * manager->goldAll);
    EXPECT_TRUE(manager->formEndGame->img_chugnnhan->Self()->IsActive());
  }
}

TEST_F(SettlementTest, DoubleCoinsBoughtAfterTheVideoBonusAddToIt) {
  Enter(1, 2);
  const int earned = Prefs::GetInt("coinearn");
  Settle(true);
  Play(3);
  // Stands for the coins that the video offers. They are paid once beside the doubled match, so
  // 100 match coins would give 207.
  manager->formEndGame->popupWatchAdsWin->coin = 7;
  EXPECT_TRUE(manager->WatchAdsWinSuccessful());
  EXPECT_FALSE(manager->WatchAdsWinSuccessful());  // reported twice, it pays once
  Profile().PurchaseSuccessDoubleCoin();
  Play(3);
  EXPECT_EQ(manager->formEndGame->txt_GoldTotal->text, std::to_string(7 + 2 * manager->goldAll));
  EXPECT_EQ(Prefs::GetInt("coinearn"), earned + 7 + 2 * manager->goldAll);
}

TEST_F(SettlementTest, AWinMarksTheFirstMatchGuideDone) {
  Prefs::SetInt("tutorial_trans", 0);
  Enter(0, 0);
  Settle(true);
  EXPECT_EQ(Prefs::GetInt("tutorial_trans"), 1);
  EXPECT_EQ(Prefs::GetInt("_tut_new_2018_"), 1);
  EXPECT_FALSE(manager->IsFightHeld());
}

TEST_F(SettlementTest, APackIsOfferedAtItsLevelAndAgainAfterThreeLosses) {
  // The five matches share one store, so their order matters. The first win brings the offer, the
  // second does not, and then only the third loss in a row brings it back.
  for (const auto& [won, offered] :
       {std::pair{true, true}, {true, false}, {false, false}, {false, false}, {false, true}}) {
    Enter(2, 3);
    Settle(won);
    EXPECT_EQ(manager->formPackIAP->isOpened, offered);
  }
}

TEST_F(SettlementTest, TheCapsuleLessonPutsTheOffersAside) {
  Enter(4, 4);
  Profile().CountMatch = 9;
  Settle(true);
  EXPECT_EQ(CapsuleLesson::step, CapsuleLesson::kOpenCapsules);
  EXPECT_EQ(manager->formTuts->Shown(), FormTut::Highlight::btnBackMenu);
  EXPECT_FALSE(manager->formRate->isOpened || manager->formPackIAP->isOpened);
}

TEST_F(SettlementTest, APromotionPaysOnceForAPageThatOpens) {
  // The first link is no web page and must not be offered. The third repeats the second, which has
  // been paid for by then.
  const struct {
    std::string link;
    bool promoted;
  } matches[] = {{"file:///etc/passwd", false},
                 {"https://store.example/?id=other", true},
                 {"https://store.example/?id=other", false}};
  for (const auto& [link, promoted] : matches) {
    Enter(0, 0);
    KS_Interface::Current->PushEnable = 1;
    KS_Interface::Current->linkAppPush = link;
    Profile().CountMatch = 2;
    Settle(false);
    ASSERT_EQ(manager->formDownload->isOpened, promoted) << link;
    if (promoted) manager->formDownload->OnclickDownload();
  }
  // The starting balance of 500 has grown by exactly one reward after three matches.
  EXPECT_EQ(Profile().Gold, 500 + KS_Interface::DownloadRewardCoins);
}

TEST_F(SettlementTest, AWinDuringTheReviveOfferSettlesOnce) {
  Begin();
  manager->SetEndgame();
  Play(1.5f);
  ASSERT_TRUE(manager->formSaveMe->isOpened);
  // With no enemy health left, the next calls report a win while the offer from the first call is
  // still open. The 15 seconds that follow give the offer time to run out, which must not settle
  // the match a second time as a loss.
  view->HealthEnemy = 0;
  manager->SetEndgame();
  manager->SetEndgame();
  Play(15);
  EXPECT_EQ(Profile().CountMatch, 1);
  EXPECT_EQ(Profile().CountMatchWin, 1);
}

TEST_F(SettlementTest, TheReviveCountWaitsForTheShopEvenInItsLastSecond) {
  Begin();
  Profile().Gem = 4;
  manager->SetEndgame();
  // The count already shows 0 here, but the match is not settled yet. Asking to revive with only 4
  // gems leads to the shop, and the settlement must wait until that closes.
  Play(10.7f);
  ASSERT_EQ(manager->formSaveMe->count, 0);
  manager->formSaveMe->BtnBuyReborn();
  Play(5);
  EXPECT_EQ(Profile().CountMatch, 0);
  EXPECT_EQ(Profile().Gem, 4);
  manager->formShops->Close();
  Play(3);
  EXPECT_EQ(Profile().CountMatch, 1);
}

}  // namespace
}  // namespace dusk
