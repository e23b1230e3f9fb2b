/*
 * Pays out rewarded videos in the menu and in a real match, and checks the profile, the hero and
 * the count kept under timewatchvideo. Earn requests a video and lets Report raise the service's
 * events from another thread; ExpectPaysOnce then repeats the report and compares the whole store.
 * Several rewards need their screen, so the order of scenes and forms decides what each test can
 * earn.
 */
#include <thread>

#include "engine/ui/text.h"
#include "match/buttons/button_manager.h"
#include "match/result/form_end_game.h"
#include "match/result/form_save_me.h"
#include "match/result/popup_watch_ads.h"
#include "profile/variable_system.h"
#include "screens/popup_infor.h"
#include "services/ads/ad_service.h"
#include "services/ads/local_ads.h"
#include "services/ks_interface.h"
#include "support/battle_fixture.h"

namespace dusk {
namespace {

class VideoRewardsTest : public BattleTest {
 protected:
  // The player asks for a video, and the service reports it watched from a thread of its own.
  void Earn(int id) {
    KS_Interface::Current->ShowVideoAd(id);
    Report();
    // Report has already run its frames, so the reward is dealt with before the built-in video, if
    // there is one, is closed.
    if (const Ref<LocalAds> ads = Object::FindFirst<LocalAds>()) ads->Close();
    Frames(1);
  }

  void Report() {
    AdService& service = *Object::FindFirst<AdService>();
    // The thread is joined before any frame runs, so both events are waiting when the main thread
    // goes on.
    std::thread([&] {
      for (const auto kind : {AdEvent::Kind::RewardedVideoAdRewarded, AdEvent::Kind::RewardedVideoAdClosed}) {
        service.events.Raise({kind});
      }
    }).join();
    Frames(2);
  }

  // The store after one report of the video, which has paid and counted towards VIP, stays as it is after another.
  void ExpectPaysOnce(int id) {
    // Starting from 0 makes the expected count 1 and keeps it clear of the limit of ten that the
    // coin dialog has.
    Prefs::SetInt("timewatchvideo", 0);
    // The whole store is compared instead of one key, so the same check fits every kind of reward
    // and also catches a stray second write.
    const Prefs::Values before = Prefs::Get().All();
    Earn(id);
    const Prefs::Values paid = Prefs::Get().All();
    EXPECT_EQ(Prefs::GetInt("timewatchvideo"), 1) << id;
    EXPECT_FALSE(paid == before) << id;
    Report();
    EXPECT_TRUE(Prefs::Get().All() == paid) << id << " paid again";
  }
};

TEST_F(VideoRewardsTest, ABeanVideoRefillsTheHeroUpToTheLimitAndElseGoesIntoTheStock) {
  Begin();
  const int beans = Profile().Beans;
  // Two of three beans are used, so one is left. The first video fills the mana and stores
  // nothing; the second leaves the mana at 0 and adds one bean to the stock. The counter reads
  // "0/3" after both.
  manager->limitUseBeans = 3;
  manager->timesUseBeans = 2;
  // The last bean that the match allows is eaten; the next one is kept, as one after the fight is.
  for (const auto& [refills, kept] : {std::pair{true, 0}, {false, 1}}) {
    view->Mana = 0;
    Earn(reward::kBean);
    EXPECT_EQ(view->Mana == view->MaxManaPL, refills);
    EXPECT_EQ(manager->buttonManager->txtCountLimited->text, "0/3");
    EXPECT_EQ(Profile().Beans.Get(), beans + kept);
  }
  Earn(reward::kMana);
  EXPECT_EQ(view->Mana, view->MaxManaPL);

  // Once the match is over, the bean goes to the stock as well, which makes two together with the
  // one kept above.
  manager->isEndGame = true;
  Earn(reward::kBean);
  EXPECT_EQ(Profile().Beans.Get(), beans + 2);
  EXPECT_EQ(manager->CountBeans(), beans + 2);
}

TEST_F(VideoRewardsTest, EveryVideoOfTheFightCountsOnceTowardsVip) {
  Begin();
  manager->limitUseBeans = 3;
  int count = 0;
  for (const int id : {reward::kMana, reward::kBean, reward::kBean}) {
    Earn(id);
    EXPECT_EQ(Prefs::GetInt("timewatchvideo"), ++count) << id;
  }
  manager->SetEndgame();
  // The revive reward needs its form on screen, and these 1.5 seconds give the form time to open.
  Play(1.5f);
  ASSERT_TRUE(manager->formSaveMe->isOpened);
  Earn(reward::kRevive);
  EXPECT_TRUE(manager->isCanReborn);
  EXPECT_EQ(Prefs::GetInt("timewatchvideo"), ++count);
}

TEST_F(VideoRewardsTest, ARewardWhoseScreenIsNotThereChangesNothing) {
  using namespace reward;
  Begin();
  const auto stored = Prefs::Get().All();
  // Apart from -1 and 14, these ids do pay in the test below, once their screens are there. Here
  // the fight is on and none of them is, so the store must stay the same to the last key and no
  // popup may open.
  for (const int id :
       {-1, 14, kFreeCoins, kWheelSpin, kRevive, kCoinDialog, kFreeGem, kBooster, kDoubleReward, kGiftPanel}) {
    Earn(id);
    EXPECT_TRUE(Prefs::Get().All() == stored) << id;
    EXPECT_FALSE(manager->popupInfor->isOpened) << id;
  }
}

TEST_F(VideoRewardsTest, EachVideoPaysOnceHoweverOftenTheServiceReportsIt) {
  using namespace reward;
  VariableSystem::IsRemoveAdsForever = true;  // no interstitial in the way of the result screen's video
  Scenes::Load(kMenuScene);
  Play(3);
  for (const int id : {kFreeCoins, kWheelSpin, kShopCoins, kBean, kCoinDialog, kShopGem, kFreeGem, kBooster,
                       kDoubleReward, kGiftPanel}) {
    ExpectPaysOnce(id);
  }

  Begin();
  manager->limitUseBeans = 3;
  for (const int id : {kMana, kBean, kShopCoins, kShopGem}) ExpectPaysOnce(id);
  // The allowance is marked as used up, so this bean video takes the path into the stock, while
  // the one in the loop above still had a bean to eat.
  manager->timesUseBeans = manager->limitUseBeans;
  ExpectPaysOnce(kBean);
  manager->SetEndgame();
  Play(1.5f);
  ASSERT_TRUE(manager->formSaveMe->isOpened);
  ExpectPaysOnce(kRevive);

  manager->isWin = true;
  manager->SetInforEndGame();
  const Ref<PopupWatchAds> bonus = manager->formEndGame->popupWatchAdsWin;
  // Gives the popup up to ten seconds of play and stops as soon as it is active.
  for (int second = 0; second < 10 && !bonus->Self()->IsActive(); ++second) Play(1);
  ASSERT_TRUE(bonus->Self()->IsActive());
  // Set once the popup is up, so that the bonus is a known amount: the coins must rise by 7, not
  // 14, after two reports.
  bonus->coin = 7;
  const int coins = Profile().Gold;
  ExpectPaysOnce(kWinBonus);
  EXPECT_EQ(Profile().Gold.Get(), coins + 7);
}

TEST_F(VideoRewardsTest, TheCoinDialogCountsOnceTowardsVipButNotPastTen) {
  Scenes::Load(kMenuScene);
  Play(3);
  const int coins = Profile().Gold;
  // A count of 7 moves on to 8, but one of 10 stays. The two videos together bring 400 coins.
  for (const auto& [before, after] : {std::pair{7, 8}, std::pair{10, 10}}) {
    Prefs::SetInt("timewatchvideo", before);
    Earn(reward::kCoinDialog);
    EXPECT_EQ(Prefs::GetInt("timewatchvideo"), after);
  }
  EXPECT_EQ(Profile().Gold.Get(), coins + 400);
}

}  // namespace
}  // namespace dusk
