/*
 * Spins the wheel on its real screen and compares what the player sees with what is stored. Spin
 * goes straight to the wheel and forces a slice or lets it draw one; the controller's path also
 * takes the price. The slice is read from positions on screen and the prize from Prefs and the
 * profile, so an error in the wheel's own result cannot hide itself.
 */
#include "rewards/wheel/prize_wheel.h"

#include "core/settings/data_manager.h"
#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "profile/config_manager.h"
#include "rewards/vip/mission_vip.h"
#include "rewards/wheel/form_lucky_wheel.h"
#include "rewards/wheel/mini_game_controller.h"
#include "support/menu_fixture.h"

namespace dusk {
namespace {

// The real wheel screen, open.
class PrizeWheelTest : public MenuTest {
 protected:
  PrizeWheelTest() {
    UIManager::instance->OpenScreen(TabId::kWheel, TabId::kHome);
    Play(1);
    form = UIManager::instance->formluckyWheel;
    wheel = form->Self()->Get<PrizeWheel>();
  }

  // Returns once the wheel has stopped; kNone leaves the choice of slice to the wheel.
  void Spin(int forced) {
    wheel->StartSpinning(forced);
    while (wheel->mIsPlaying) Frames(1);
  }

  // By what is on screen: the slice whose picture is nearest to the pointer.
  int SliceAtPointer() const {
    const auto distance = [this](Ref<MiniGame_Reward> slice) {
      return glm::distance(slice.As<PrizeWheel_Reward>()->_Content->Position(), wheel->_Selector->Position());
    };
    return std::ranges::min_element(wheel->mRewards, {}, distance) - wheel->mRewards.begin();
  }

  // Hidden labels do not count, and the text must match in full.
  bool Shows(const std::string& text) const {
    return std::ranges::any_of(form->Self()->GetAllInChildren<Text>(),
                               [&](Ref<Text> label) { return label->IsActiveAndEnabled() && label->text == text; });
  }

  Ref<FormLuckyWheel> form;
  Ref<PrizeWheel> wheel;
};

TEST_F(PrizeWheelTest, StopsOnTheSliceThatItPaysWithThePointerAtRest) {
  // Both arrays go by slice number: slice 2 adds 200 to key_gold, and slice 4 adds 2 to
  // characterlevel1.
  const std::array<const char*, 8> keys{"characterlevel1", "amountOfBooster2", "key_gold",         "beans",
                                        "characterlevel1", "key_gem",          "amountOfBooster1", "key_gold"};
  const std::array amounts{1, 1, 200, 1, 2, 2, 1, 800};
  int clicks = 0;
  wheel->_PlayKnotSound.Add([&](const AudioClip&, float) { ++clicks; });

  for (int spin = 0; spin < 80; ++spin) {
    // The first forty spins force each slice five times, and the rest are drawn by the wheel.
    const int forced = spin < 40 ? spin % 8 : PrizeWheel::kNone;
    // Level prizes would otherwise reach the top level during the eighty spins and pay coins
    // instead. The reset comes before the values are noted, so it does not count as part of the
    // prize.
    ConfigManager::instance->LvChar = 0;
    std::array<int, 8> before;
    std::ranges::transform(keys, before.begin(), [](const char* key) { return Prefs::GetInt(key); });
    clicks = 0;
    Spin(forced);

    const int slice = SliceAtPointer();
    EXPECT_EQ(slice, forced == PrizeWheel::kNone ? wheel->id_result : forced);
    EXPECT_EQ(Prefs::GetInt(keys[slice]) - before[slice], amounts[slice]) << "slice " << slice;
    EXPECT_NEAR(DeltaAngle(0, wheel->_Selector->Angle()), 0, 0.1f);
    EXPECT_GE(clicks, 16);
  }
}

TEST_F(PrizeWheelTest, ChancesFollowTheWeightsThoughTheSlicesLookEqual) {
  constexpr int kDraws = 20000;
  std::array<int, 8> wins{};
  // Draws without turning the wheel, and at throws if the slice is not one of the eight.
  for (int i = 0; i < kDraws; ++i) ++wins.at(wheel->GetRandomElement(PrizeWheel::kNone).slice);
  for (int slice = 0; slice < 8; ++slice) {
    // The share in percent is compared with the weight itself, so the weights have to add up to
    // 100. With 20000 draws the standard error is at most 0.35 points, which leaves room within
    // the tolerance of 1.
    EXPECT_NEAR(100.f * wins[slice] / kDraws, wheel->mRewards[slice]->Probability, 1);
  }
}

TEST_F(PrizeWheelTest, ALevelPrizeStopsAtTheTopLevelAndThenPaysCoins) {
  ConfigManager& profile = *ConfigManager::instance;
  profile.LvChar = 18;
  const int coins = profile.Gold, counted = MissionVIP::instance->OpenASCTarok;

  // Slice 4 gives two levels, but only one is left between 18 and 19, so the label and the mission
  // counter must say one as well.
  Spin(4);
  EXPECT_EQ(profile.LvChar, 19);
  EXPECT_EQ(MissionVIP::instance->OpenASCTarok, counted + 1);
  EXPECT_EQ(Prefs::GetInt("achievementReveal5"), 1);
  EXPECT_EQ(wheel->txtNumberReward->text, "+1");
  Play(6);

  // At level 19 even a prize of one level has no room, and 800 coins are paid in its place.
  Spin(0);
  EXPECT_EQ(profile.LvChar, 19);
  EXPECT_EQ(profile.Gold, coins + 800);
  EXPECT_EQ(wheel->txtNumberReward->text, "+800");
  EXPECT_TRUE(std::ranges::any_of(wheel->PopupItem->GetAllInChildren<Text>(),
                                  [](Ref<Text> label) { return label->text.find("top level") != std::string::npos; }));
}

TEST_F(PrizeWheelTest, ALevelPrizeNeverGoesToAHeroThatIsNotOwned) {
  ConfigManager& profile = *ConfigManager::instance;
  const int tarok = Prefs::GetInt("characterlevel1");
  // Hero 2 is selected without being owned. The level must go to hero 1, who is also the selected
  // one afterwards.
  profile.IndexHero = 2;
  profile.GetDataChar();
  Spin(0);
  EXPECT_EQ(Prefs::GetInt("characterlevel2"), 0);
  EXPECT_EQ(Prefs::GetInt("characterlevel1"), tarok + 1);
  EXPECT_EQ(profile.IndexHero, 1);
}

TEST_F(PrizeWheelTest, ALevelPrizeCountsTowardsTheLadderOnlyWhenTarokGetsIt) {
  ConfigManager& profile = *ConfigManager::instance;
  // Hero 3 is unlocked at level 1, so the prize raises that hero to 2 and the counter for Tarok
  // must not move.
  DataManager::SetUnlockTrans(3, 1);
  DataManager::SetLevelCharacter(3, 1);
  profile.IndexHero = 3;
  profile.GetDataChar();
  const int counted = MissionVIP::instance->OpenASCTarok;
  Spin(0);
  EXPECT_EQ(Prefs::GetInt("characterlevel3"), 2);
  EXPECT_EQ(MissionVIP::instance->OpenASCTarok, counted);
}

TEST_F(PrizeWheelTest, ASpinIsPaidForOnceAndPaysOnceWhenTheScreenCloses) {
  ConfigManager& profile = *ConfigManager::instance;
  profile.Gold = 1000;
  const int beans = profile.Beans;
  wheel->mForceReward = 3;
  wheel->_Controller->AllowPayRound();
  Play(1);
  // Asks for another round while the wheel still turns, then closes the screen in the middle of
  // the spin. One price of 300 and one bean show that the second request was ignored and the prize
  // was not lost.
  wheel->_Controller->AllowPayRound();
  form->Close();
  Play(12);
  EXPECT_EQ(profile.Gold, 700);
  EXPECT_EQ(profile.Beans, beans + 1);
  EXPECT_FALSE(form->isPlaying);
  EXPECT_FALSE(wheel->_Controller->spinning);
}

// So that a kill while the wheel turns loses nothing; the balance on screen keeps the prize back until it is shown.
TEST_F(PrizeWheelTest, ACoinSpinStoresItsPrizeWithItsPriceAndShowsItAtTheStop) {
  ConfigManager& profile = *ConfigManager::instance;
  profile.Gold = 1000;
  wheel->mForceReward = 7;
  wheel->_Controller->AllowPayRound();
  Play(0.1f);
  // The stored balance is 1000 - 300 + 800 = 1500 from the start, while the screen shows only the
  // price taken off, 700.
  EXPECT_EQ(profile.Gold, 1500);
  EXPECT_TRUE(Shows("700"));
  while (!wheel->PopupItem->IsActive()) Frames(1);
  // Gives the balance on screen one frame after the popup appears to take in the prize.
  Frames(1);
  EXPECT_TRUE(Shows("1.500"));
}

TEST_F(PrizeWheelTest, UnequalSlicesAreAsWideAsTheirWeights) {
  const std::array weights{1.f, 1.f, 2.f, 4.f, 0.f, 0.f, 0.f, 0.f};
  for (int i = 0; i < 8; ++i) wheel->mRewards[i]->Probability = weights[i];
  wheel->_Elements_EqualDistribution = false;
  wheel->ApplyLayout();

  // The weights add up to 8, so one unit is 360 / 8 = 45 degrees. The first slice is centred on 0
  // and starts at -22.5; the next ones start 45, 45 and 90 degrees further on.
  const std::array edges{-22.5f, 22.5f, 67.5f, 157.5f};
  // Slices with a weight of 0 are taken off the wheel, which leaves four of the eight.
  ASSERT_EQ(wheel->mRewards.size(), edges.size());
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(DeltaAngle(wheel->mRewards[i]->Self()->Angle(), -edges[i]), 0, 0.01f);
}

}  // namespace
}  // namespace dusk
