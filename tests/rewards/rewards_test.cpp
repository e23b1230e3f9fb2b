/*
 * Runs the rewards pages and popups in the real menu scene: claims, daily tasks, VIP missions and
 * the windows that show what was won. Progress lies in Prefs and in the profile, so the tests set
 * it there first and then load the scene or reread the page that depends on it. Play moves game
 * time forward, and the popup tests look at chosen moments before, during and after an animation.
 */
#include "core/scene/scene_names.h"
#include "engine/data/resources.h"
#include "engine/platform/clock.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "profile/config_manager.h"
#include "profile/text/localization_manager.h"
#include "rewards/missions/form_achievement.h"
#include "rewards/missions/form_daily_reward.h"
#include "rewards/missions/mission_row.h"
#include "rewards/missions/ui_mission.h"
#include "rewards/popups/form_gift_reward.h"
#include "rewards/popups/popup_gift.h"
#include "rewards/popups/popup_gift_reward.h"
#include "rewards/popups/popup_reward.h"
#include "rewards/popups/ui_reward.h"
#include "rewards/vip/form_vip.h"
#include "rewards/vip/mission_vip.h"
#include "scenes/scenes.h"
#include "scenes/shared/rewards/reward_popups.h"
#include "screens/ui_manager.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

class RewardsTest : public EngineTest {
 protected:
  RewardsTest() { RegisterScenes(); }

  static ConfigManager& Profile() { return *ConfigManager::instance; }
  static Ref<Object> Popups() { return UIManager::instance->formGiftReward->Self()->Parent(); }

  // Starts the menu afresh on each call and returns the UIManager that is current after the load,
  // so a test can call it twice to act out a second start.
  UIManager& EnterMenu() {
    Scenes::Load(kMenuScene);
    Play(1.5f);
    return *UIManager::instance;
  }
};

TEST_F(RewardsTest, FlagsAreReadByPositionAndStoredById) {
  EnterMenu();
  // The entry stands at position 0 but has the id 40. The claim stored under 0 wins over the
  // file's isClaimed of 0, while the deleted reveal flag lets the file's isRevealed of 1 through;
  // both end up under 40.
  Prefs::SetInt("achievementClaim0", 1);
  Prefs::DeleteKey("achievementReveal0");
  const auto list = AchievementFactory::LoadAchievementData(
      Json::Parse(R"({"achievement":[{"id":" 40 ","isRevealed":1,"isClaimed":0,"goldReward":"lots"}]})"));
  EXPECT_EQ(list.at(0).GoldReward, 0);
  EXPECT_EQ(Prefs::GetInt("achievementReveal40"), 1);
  EXPECT_EQ(Prefs::GetInt("achievementClaim40"), 1);
}

TEST_F(RewardsTest, AClaimPaysOnlyWhatIsReachedAndOnlyOnce) {
  UIManager& ui = EnterMenu();
  const auto claimAll = [&ui] {
    ui.UIMission->UIDailyReward->RewardDaily(DailyrewardFactory::kWin1);
    ui.UIMission->UIAchivement->RewardAchievement(AchievementFactory::kFirstWin);
    // Points the form at page 0, the one whose missions are marked as done below, whatever page
    // the player's Vip of 4 would bring up.
    ui.formVip->vipPoint_Current = 0;
    ui.formVip->OnclickReward();
  };
  Profile().Gold = 0;
  // Nothing is reached yet, so all three claims must leave the balance at 0.
  claimAll();
  EXPECT_EQ(Profile().Gold, 0);

  for (const char* key : {"dailyreward_IsReveal0", "achievementReveal0", "mission_success_0_0", "mission_success_0_1",
                          "mission_success_0_2"}) {
    Prefs::SetInt(key, 1);
  }
  Profile().Vip = 4;
  // The form has to reread the mission flags, which were written behind its back.
  ui.formVip->LoadData(false);
  claimAll();
  // The second round must add nothing: the total stays at one payment of each reward, 1800.
  // Claiming the first page must not pull Vip down from 4 either.
  claimAll();
  EXPECT_EQ(Profile().Gold, 300 + 500 + 1000);
  EXPECT_EQ(Profile().Vip, 4);
}

TEST_F(RewardsTest, AReachedTaskStaysClaimableWhenItsCounterIsForgotten) {
  const auto page = EnterMenu().UIMission->UIDailyReward;
  // The first turn reaches the task with one spin. The second sets the counter back to 0, and the
  // claim button must stay.
  for (const int spins : {1, 0}) {
    Profile().SpinWheelFree = spins;
    page->RenderItemAll(DailyrewardData::instance->lst());
    EXPECT_TRUE(page->lstItems->Child(DailyrewardFactory::kFreeSpin)->Get<MissionRow>()->objClaim->IsActive());
  }
}

TEST_F(RewardsTest, MovingTheDeviceClockStartsNoNewDay) {
  Prefs::SetInt("vipCurrent", 2);
  EXPECT_FALSE(EnterMenu().formVip->popupGift->isOpened) << "the very first start";

  Profile().CountMatch = 20;
  // Three days ahead by the device's clock alone. The menu is then started again, and it must
  // neither open the VIP gift nor forget the 20 matches counted before.
  engine.Seams().clock.SetLocalTime(Clock::Now().AddSeconds(3 * 86400));
  EXPECT_FALSE(EnterMenu().formVip->popupGift->isOpened);
  EXPECT_EQ(Prefs::GetInt("dailyreward_IsReveal5"), 1);
  EXPECT_EQ(Prefs::GetInt("dailyreward_IsReveal1"), 0);
}

TEST_F(RewardsTest, VipMissionsShowProgressOnReachedPagesAndStayDone) {
  EnterMenu();
  const Json file = Json::Parse(R"({"vip":[{"mission":[{"typemission":3,"valuemax":5},{"typemission":9,"valuemax":1}]},
                                           {"mission":[{"typemission":1,"valuemax":1000}]}]})");
  MissionVIP& counters = *MissionVIP::instance;
  // Page 0 is within reach from the start, so its title carries the progress. Page 1 shows the
  // bare goal until Vip is 1, even though 350 coins are already counted.
  EXPECT_EQ(TypeMission::CreateMission(0, 0, file).titleMission, "Unlock Tarok's level 5 (2/5)");
  EXPECT_EQ(TypeMission::CreateMission(0, 1, file).titleMission, "");
  counters.CoinEarn = 350;
  EXPECT_EQ(TypeMission::CreateMission(1, 0, file).titleMission, "Earn 1.000 coins");
  Profile().Vip = 1;
  EXPECT_EQ(TypeMission::CreateMission(1, 0, file).titleMission, "Earn 1.000 coins (350/1.000)");
  // Each language writes the whole line in its own order and marks.
  LocalizationManager::instance->ChooseLanguage("Japanese");
  EXPECT_EQ(TypeMission::CreateMission(1, 0, file).titleMission, "累計1.000コインを獲得する（350/1.000）");
  EXPECT_EQ(TypeMission::CreateMission(0, 0, file).titleMission, "Tarokのレベル5を解放する（2/5）");
  LocalizationManager::instance->ChooseLanguage("English");

  // The counter runs one behind the level: 3 is not enough for level 5, but 4 is. Going back to 0
  // leaves the mission done, because success is remembered.
  for (const auto& [level, isDone] : {std::pair{3, 0}, {4, 1}, {0, 1}}) {
    counters.OpenASCTarok = level;
    EXPECT_EQ(TypeMission::CreateMission(0, 0, file).isSuccess, isDone) << level;
  }
  // The eleventh video must not lift the stored count above 10.
  for (int i = 0; i < 11; ++i) counters.CountVideo();
  EXPECT_EQ(Prefs::GetInt("timewatchvideo"), 10);
}

TEST_F(RewardsTest, AListOpenedWhileTheLastOneClosesStaysOpen) {
  EnterMenu();
  const auto list = BuildRewardList(Popups());
  // Seven rewards take between 2.3 and 2.5 seconds to appear before the button shows, and they
  // need the taller window of 450; a single reward gets 300.
  list->Init(std::vector<RewardItem>(7, {RewardType::Gem, 3}));
  Play(2.3f);
  EXPECT_FALSE(list->btnOk->Self()->IsActive());
  Play(0.2f);
  EXPECT_TRUE(list->btnOk->Self()->IsActive());
  EXPECT_FLOAT_EQ(list->popup->Size().y, 450);

  list->_OKClick();
  // Only a tenth of a second after the click, the old list is still closing. The end of that must
  // not hide or fade the new one, and slots used by the seven rewards must be switched off again.
  Play(0.1f);
  list->Init({{RewardType::Gold, 200}});
  Play(1);
  EXPECT_TRUE(list->btnOk->Self()->IsActiveInHierarchy());
  EXPECT_FLOAT_EQ(list->popup->Size().y, 300);
  EXPECT_FLOAT_EQ(list->lstGiftReward[0]->canvasGroup->alpha, 1);
  EXPECT_EQ(list->lstGiftReward[0]->txtNumber->text, "+200");
  EXPECT_FALSE(list->lstGiftReward[1]->Self()->IsActive());
}

TEST_F(RewardsTest, TheCoinPopupLeavesOnATapOrByItself) {
  EnterMenu();
  const auto popup = BuildCoinReward(Popups());
  popup->Open(300);
  Play(1);
  popup->_TapToContinueClick();
  Play(0.5f);
  EXPECT_FALSE(popup->Self()->IsActive());

  // This opening comes 1.5 seconds after the first. An untouched popup is gone within 3 seconds,
  // so a timer left over from the first opening would close this one after at most 1.5 seconds,
  // well before the check at 2.3.
  popup->Open(300);
  Play(2.3f);
  EXPECT_TRUE(popup->objButtonTapToContinue->IsActiveInHierarchy()) << "the first opening's timer was cancelled";
  Play(0.7f);
  EXPECT_FALSE(popup->Self()->IsActive());
}

}  // namespace
}  // namespace dusk
