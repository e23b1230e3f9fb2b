#include "screens/ui_manager.h"

#include "core/scene/load_scene_manager.h"
#include "core/scene/scene_names.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/clock.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/prefs.h"
#include "profile/config_manager.h"
#include "scenes/scenes.h"
#include "screens/form_tab.h"
#include "screens/home/form_home.h"
#include "screens/home/form_menu.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

class MenuTest : public EngineTest {
 protected:
  MenuTest() {
    RegisterScenes();
    Prefs::SetInt("isFirstLoad", 1);
    Prefs::SetInt("gifted_Day", 1);
  }

  // Enters the menu as from a match that asks for that screen.
  UIManager& ArriveAt(int destination) {
    if (!LoadSceneManager::current) Object::Create("HandOver")->Add<LoadSceneManager>();
    LoadSceneManager::current->indexLoad = destination;
    Scenes::Load(kMenuScene);
    Play(2.5f);
    return *UIManager::instance;
  }
};

TEST_F(MenuTest, AMatchChoosesTheFirstScreen) {
  EXPECT_TRUE(ArriveAt(LoadSceneManager::kTitle).formMenu->isOpened);

  const UIManager& home = ArriveAt(LoadSceneManager::kHome);
  EXPECT_TRUE(home.formHome->isOpened && home.formTab->isOpened && !home.formMenu->isOpened);
  EXPECT_EQ(home.formTab->idTab, TabId::kHome);
  EXPECT_EQ(home.formTab->tab_Prev, TabId::kTitle);

  const UIManager& map = ArriveAt(LoadSceneManager::kStoryMap);
  EXPECT_TRUE(IsOpen(map.ScreenOf(TabId::kStoryMap)));
  EXPECT_EQ(map.formTab->idTab, TabId::kStoryMap);
  EXPECT_EQ(map.formTab->tab_Prev, TabId::kHome);
}

TEST_F(MenuTest, AHeroThatIsNotOwnedIsNeverPlayed) {
  Prefs::SetInt("levelmax1", 6);
  Prefs::SetInt("levelmax3", 20);
  UIManager& ui = ArriveAt(LoadSceneManager::kHome);
  ConfigManager& profile = *ConfigManager::instance;
  for (const int hero : {2, 3, 4}) {
    profile.IndexHero = hero;
    ui.formHome->QuickPlay();
    EXPECT_FALSE(IsOpen(ui.ScreenOf(TabId::kStoryMap)) || ui.IsLoadingUIActive()) << hero;
  }
  profile.IndexHero = 3;
  ui.OpenStoryMode();
  EXPECT_EQ(profile.IndexHero, 1);
  EXPECT_EQ(profile.LevelMax, 6);
}

TEST_F(MenuTest, AHeroDoesNotInheritAnotherStorysProgress) {
  Prefs::SetInt("levelCurrent0", 30);
  Prefs::SetInt("charUnlockTrans3", 1);
  UIManager& ui = ArriveAt(LoadSceneManager::kHome);
  EXPECT_TRUE(ui.OpenStorySingle(3));
  EXPECT_FALSE(ui.OpenStorySingle(1)) << "the overlay is still up";
  EXPECT_EQ(Prefs::GetInt("levelmax3"), 0);
  EXPECT_EQ(ConfigManager::instance->ChapterCurrent, 2);
}

TEST_F(MenuTest, AFinishedGiftWeekStartsOverOnAnyOtherDay) {
  UIManager& ui = ArriveAt(LoadSceneManager::kTitle);
  const int today = Clock::Now().DayOfYear();
  const struct {
    int day, claimed, claimedAfter, gifted, nextWeek;
  } cases[] = {{today, 7, 7, 1, 0}, {today - 1, 3, 3, 0, 0}, {today - 1, 7, 0, 0, 1}, {365, 7, 0, 0, 1}};
  for (const auto& c : cases) {
    Prefs::SetInt("current_day", c.day);
    Prefs::SetInt("daily_gift_data", c.claimed);
    Prefs::SetInt("gifted_Day", 1);
    Prefs::SetInt("nextWeek_DailyDay", 0);
    EXPECT_EQ(ui.SettleGiftWeek(), c.claimedAfter) << c.day;
    EXPECT_EQ(Prefs::GetInt("gifted_Day"), c.gifted) << c.day;
    EXPECT_EQ(Prefs::GetInt("nextWeek_DailyDay"), c.nextWeek) << c.day;
  }
}

TEST_F(MenuTest, TheLastPressOfTheMusicSwitchHolds) {
  UIManager& ui = ArriveAt(LoadSceneManager::kHome);
  ui.SetIsMusic(false);
  Play(0.2f);
  ui.SetIsMusic(true);
  Play(2);
  EXPECT_TRUE(ui.audioMusic->IsPlaying());
  EXPECT_FLOAT_EQ(ui.audioMusic->volume, 0.5f);
  ui.SetIsMusic(false);
  Play(2);
  EXPECT_FALSE(ui.audioMusic->IsPlaying());
}

TEST_F(MenuTest, TheTopBarFreesItselfWhenTheLongestHoldEnds) {
  UIManager& ui = ArriveAt(LoadSceneManager::kHome);
  ui.formTab->HoldFor(1);
  ui.formHome->Open();
  ui.formHome->Close();
  Play(0.9f);
  EXPECT_FALSE(ui.formTab->cgForm->interactable);
  Play(0.2f);
  EXPECT_TRUE(ui.formTab->cgForm->interactable);
}

TEST_F(MenuTest, AShutGatePlaysOnlyTheRefusal) {
  Prefs::SetInt("levelmax1", 3);
  UIManager& ui = ArriveAt(LoadSceneManager::kHome);
  std::vector<std::string>& played = engine.Seams().audio.played;
  const auto soundsOf = [&](void (UIManager::*open)()) {
    played.clear();
    (ui.*open)();
    return played;
  };
  const std::vector<std::string> refusal = soundsOf(&UIManager::OpenFormKi);
  EXPECT_EQ(refusal.size(), 1);
  EXPECT_EQ(soundsOf(&UIManager::OpenCapsule), refusal);
}

}  // namespace
}  // namespace dusk
