// The menu controller's gates to the heroes' story maps.
#include <algorithm>

#include "core/settings/data_manager.h"
#include "engine/store/prefs.h"
#include "match/tutorial/lessons.h"
#include "profile/config_manager.h"
#include "screens/home/form_home.h"
#include "screens/menu_background.h"
#include "screens/ui_manager.h"
#include "shop/heroes/ui_buy_hero_in_shop_hero.h"

namespace dusk {
namespace {

constexpr int kTarok = static_cast<int>(Hero::Tarok);
constexpr int kMorrin = static_cast<int>(Hero::Morrin);
constexpr float kHomeBlockedSeconds = 0.7f;
constexpr float kNoticeSeconds = 1;

// Selects the hero, with its transformation level and the progress of its own story.
void SelectHero(int hero) {
  ConfigManager& profile = *ConfigManager::instance;
  profile.IndexHero = hero;
  // ChapterCurrent is one less than the hero's id, so hero 2 gives chapter 1.
  profile.ChapterCurrent = hero - 1;
  profile.GetDataChar();
  profile.LevelCurrent.Load();
  profile.LevelPre.Load();
  // The stored maximum may be behind the level just loaded, so the larger wins: 3 stored and 5
  // current give 5. LevelCurrent must be loaded before this line.
  profile.LevelMax = std::max<int>(ConfigManager::StoredLevelMax(hero), profile.LevelCurrent);
}

}  // namespace

// Tarok needs no unlock record. Another hero must be within kPlayableHeroCount and have a stored
// transformation level above 0.
bool UIManager::IsHeroOwned(int hero) {
  return hero == kTarok || (hero <= kPlayableHeroCount && DataManager::GetUnlockTransform(hero) > 0);
}

void UIManager::OpenStoryMode() {
  PlaySoundClick();
  const int selected = ConfigManager::instance->IndexHero;
  // A selected hero that is not owned gives way to Tarok, and SelectHero writes that back to
  // IndexHero.
  SelectHero(IsHeroOwned(selected) ? selected : kTarok);
  OpenScreen(TabId::kStoryMap, TabId::kHome);
  CloseIfOpen(formHome);
}

// True only when a story map was opened. An unknown id, a hero not owned and a loading screen in
// progress all give false.
bool UIManager::OpenStorySingle(int id) {
  PlaySoundClick();
  switch (static_cast<Hero>(id)) {
    case Hero::Tarok: return OpenStoryTarok();
    case Hero::Morrin: return OpenStoryMorrin();
    case Hero::Oltar: return OpenStoryOltar();
    case Hero::Brask: return OpenStoryBrask();
    case Hero::Sefir: return OpenStorySefir();
    default: return false;
  }
}

bool UIManager::OpenStoryTarok() { return EnterStory(kTarok); }

bool UIManager::OpenStoryMorrin() {
  if (IsHeroOwned(kMorrin)) return EnterStory(kMorrin);
  ShowNotUnlocked(kMorrin);
  return false;
}

bool UIManager::OpenStoryOltar() { return OpenStoryForSale(static_cast<int>(Hero::Oltar)); }

bool UIManager::OpenStoryBrask() { return OpenStoryForSale(static_cast<int>(Hero::Brask)); }

bool UIManager::OpenStorySefir() {
  ShowNotUnlocked(static_cast<int>(Hero::Sefir));
  return false;
}

bool UIManager::OpenStoryForSale(int hero) {
  if (IsHeroOwned(hero)) return EnterStory(hero);
  // Offering the hero for sale still answers false, as no story has been entered.
  if (uiBuyHeroInShop) uiBuyHeroInShop->Init(ConfigManager::instance->GetHeroPrice(hero), true);
  return false;
}

bool UIManager::EnterStory(int hero) {
  // A tap during loading must not switch the hero beneath the screen that is opening, so this
  // check comes before any change.
  if (IsLoadingUIActive()) return false;
  FadeInLoadingUI();
  SelectHero(hero);
  formHome->BlockTouches(true);
  CloseIfOpen(formHome);
  ConfigManager::instance->SetMapMenu(MenuBackground::kHeroes);
  if (hero == kMorrin) AdvanceLesson(MorrinLesson::step, MorrinLesson::kOpenStory, MorrinLesson::kPickLevel);
  OpenScreen(TabId::kStoryMap, TabId::kHome);
  // Undoes the block above after 0.7 seconds; without it the home form would stay blocked.
  After(kHomeBlockedSeconds, [this] { formHome->BlockTouches(false); });
  return true;
}

void UIManager::ShowNotUnlocked(int hero) {
  // A notice already showing is left to its own timer, so repeated taps do not stack notices.
  if (formHome->CheckObjectUnlockHeroActive()) return;
  formHome->SetNotUnlockHero(true, hero);
  After(kNoticeSeconds, [this, hero] { formHome->SetNotUnlockHero(false, hero); });
}

}  // namespace dusk
