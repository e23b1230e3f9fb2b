#include <thread>

#include "engine/ui/text.h"
#include "match/buttons/button_manager.h"
#include "match/result/form_save_me.h"
#include "screens/popup_infor.h"
#include "services/ads/ad_service.h"
#include "services/ks_interface.h"
#include "support/battle_fixture.h"

namespace dusk {
namespace {

class VideoRewardsTest : public BattleTest {
 protected:
  // The service reports the reward from a thread of its own.
  void Earn(int id) {
    KS_Interface::Current->RewardId = id;
    AdService& service = *Object::FindFirst<AdService>();
    std::thread([&] { service.events.Raise({AdEvent::Kind::RewardedVideoAdRewarded}); }).join();
    Frames(2);
  }
};

TEST_F(VideoRewardsTest, ABeanVideoRefillsTheHeroUpToTheLimitAndElseGoesIntoTheStock) {
  Begin();
  const int beans = Profile().Beans;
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
  for (const int id :
       {-1, 14, kFreeCoins, kWheelSpin, kRevive, kCoinDialog, kFreeGem, kBooster, kDoubleReward, kGiftPanel}) {
    Earn(id);
    EXPECT_TRUE(Prefs::Get().All() == stored) << id;
    EXPECT_FALSE(manager->popupInfor->isOpened) << id;
  }
}

TEST_F(VideoRewardsTest, TheCoinDialogCountsOnceTowardsVipButNotPastTen) {
  Scenes::Load(kMenuScene);
  Play(3);
  const int coins = Profile().Gold;
  for (const auto& [before, after] : {std::pair{7, 8}, std::pair{10, 10}}) {
    Prefs::SetInt("timewatchvideo", before);
    Earn(reward::kCoinDialog);
    EXPECT_EQ(Prefs::GetInt("timewatchvideo"), after);
  }
  EXPECT_EQ(Profile().Gold.Get(), coins + 400);
}

}  // namespace
}  // namespace dusk
