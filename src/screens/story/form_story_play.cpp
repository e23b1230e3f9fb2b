/*
 * Lays out the selected hero's map, opens the stops reached so far and has a level briefed. Open
 * fetches the level document first, because briefings are read from it, then reloads the stored
 * progress and draws the map. ShowMapPlay points lstbtn, cat, effSelected and scrollSnap at one of
 * the two maps, and the marker's routine works through those. LoadDataBossLevel fills the
 * briefing, both when called directly and at the end of that routine. Close shuts both popups and
 * returns the markers to rest.
 */
#include "screens/story/form_story_play.h"

#include "core/sound/sound_banks.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_snap.h"
#include "match/tutorial/form_tut.h"
#include "match/tutorial/lessons.h"
#include "profile/config_manager.h"
#include "profile/records/level_factory.h"
#include "screens/form_tab.h"
#include "screens/home/form_home.h"
#include "screens/menu_background.h"
#include "screens/story/button_level.h"
#include "screens/story/popup_level.h"
#include "screens/story/popup_remove_down.h"
#include "screens/ui_manager.h"
#include "shop/currency/form_coins.h"

namespace dusk {
namespace {

// Close puts the marker and the selection back at these two places.
constexpr Vec2 kMarkerRest{-861, -19};
constexpr Vec2 kSelectionRest{-880, 8};
constexpr Vec2 kMarkerLift{0, 40};
constexpr float kMarkerScale = 0.4f;
constexpr float kMarkerHopPixels = 120;

// IndexHero counts from 1 and chapters from 0, so hero 3 has chapter 2.
int SelectedChapter() { return ConfigManager::instance->IndexHero - 1; }

}  // namespace

void FormStoryPlay::Open() {
  FormBase::Open();
  UIManager& ui = *UIManager::instance;
  ui.FadeOutLoadingUI();
  ui.SetStoryMusic();
  ui.formTab->SetActiveButtonSetting(true);

  LoadDataLevel();
  ConfigManager& profile = *ConfigManager::instance;
  profile.LevelCurrent.Load();
  profile.LevelPre.Load();
  // Must come before ShowMapPlay, which opens the stops and picks the page by it.
  LevelMax = ConfigManager::StoredLevelMax(profile.IndexHero);
  ShowMapPlay();
  if (PopupRemoveDown::IsDropPending()) popupRemoveDown->Open();
}

void FormStoryPlay::Close() {
  popupLevel->Close();
  popupRemoveDown->Close();
  if (cat) cat->SetAnchoredPosition(kMarkerRest);
  if (effSelected) effSelected->SetAnchoredPosition(kSelectionRest);
  FormBase::Close();
}

void FormStoryPlay::LoadDataLevel() { jsonvalue_ = LevelFactory::Document(); }

void FormStoryPlay::ShowMapPlay() {
  const int map = LevelFactory::ResourceChapter(SelectedChapter());
  scroll_Tarok->Self()->SetActive(map == 0);
  scroll_morrin->Self()->SetActive(map == 1);
  scrollSnap = map == 0 ? scroll_Tarok : scroll_morrin;
  lstbtn = map == 0 ? lstBtnLevel : lstBtnLevelMorrin;
  cat = lstCats[map];
  effSelected = lstEffected[map];

  for (int level = 0; level < std::ssize(lstbtn); ++level) {
    // Levels count from 0, so a LevelMax of 0 opens the first stop alone.
    const bool isReached = level <= LevelMax;
    lstbtn[level]->imgBtn->sprite = lstSpr[isReached];
    isReached ? lstbtn[level]->Open() : lstbtn[level]->Close();
  }
  // As a child of the furthest stop the highlight scrolls along with it, and the zero position
  // below is relative to that stop.
  eff_Selected->SetParent(lstbtn.at(LevelMax)->Self());
  eff_Selected->SetSiblingIndex(0);
  eff_Selected->SetAnchoredPosition({0, 0});

  AdvanceLessons();
  // Level 40 gives page 40 / 11 = 3; level 99 would give 9 and is held at 8.
  scrollSnap->JumpToPage(std::min(LevelMax / kLevelsPerPage, kLastStartPage));
  ConfigManager::instance->LevelSelected = LevelMax;
}

// The branches exclude one another, so one layout of the map moves at most one lesson on.
void FormStoryPlay::AdvanceLessons() {
  const ConfigManager& profile = *ConfigManager::instance;
  const Ref<FormTut> overlay = UIManager::instance->formTut;
  const auto hero = static_cast<Hero>(profile.IndexHero.Get());
  if (hero == Hero::Tarok && ShopLesson::step == ShopLesson::kOpeningMap) {
    ShopLesson::step = ShopLesson::kPickLevel;
    overlay->OnBtnLevelOnMap();
  } else if (hero == Hero::Tarok && CapsuleLesson::step == CapsuleLesson::kOpenStory) {
    // A player whose furthest level is not the lesson's own has the lesson ended here instead of
    // left waiting.
    const bool isOnItsLevel = profile.LevelMax == CapsuleLesson::kLevel;
    CapsuleLesson::step = isOnItsLevel ? CapsuleLesson::kPickLevel : CapsuleLesson::kDone;
    isOnItsLevel ? overlay->Open() : overlay->Close();
  } else if (hero == Hero::Morrin && MorrinLesson::step == MorrinLesson::kPickLevel) {
    overlay->Open();
    MorrinLesson::step = MorrinLesson::kOpeningBriefing;
  }
}

void FormStoryPlay::LoadDataBossLevel(int lvSelect) {
  UIManager::instance->PlaySoundClick();
  // The furthest level itself passes; one beyond it gets the click and nothing more.
  if (ConfigManager::instance->LevelMax < lvSelect) return;
  lvDataBoss = LevelFactory::LoadDataBoss(jsonvalue_, lvSelect, SelectedChapter());
  popupLevel->Open();
  levelSelected = lvSelect;
  // The number must be set before RenderItem, which works out the power and the rewards from it.
  // The popup shows levels from 1, hence the added one.
  popupLevel->SetLevelCurrent(lvSelect + 1);
  popupLevel->RenderItem(lvDataBoss);
}

void FormStoryPlay::BackHome() {
  UIManager& ui = *UIManager::instance;
  ui.PlaySoundClick();
  // Until the form is fully shown, the click sounds but leads nowhere.
  if (!IsFullyShown()) return;
  ui.formHome->SetTabs(TabId::kHome, TabId::kTitle);
  ConfigManager::instance->SetMapMenu(MenuBackground::kHome);
  ui.formHome->Open();
  Close();
}

void FormStoryPlay::BackHeroes() {
  UIManager::instance->PlaySoundClick();
  // Tested before Close, which shuts the briefing as well.
  if (!IsBriefing()) return;
  UIManager::instance->OpenFormShopHeroes();
  Close();
}

void FormStoryPlay::BackShop() {
  if (!IsBriefing()) return;
  Close();
  UIManager::instance->formcoins->indexOpenTab = FormTab::kCoinsTab;
  UIManager::instance->OpenShopCoins();
}

bool FormStoryPlay::IsBriefing() const { return IsFullyShown() && popupLevel->isOpened; }

Routine FormStoryPlay::IEDeLayShowPopup() {
  co_await Seconds(1);
  // Read after the first wait, as are the stops and markers below, so the map must have been laid
  // out by then.
  const int current = ConfigManager::instance->LevelCurrent;
  const int previous = ConfigManager::instance->LevelPre;
  const Vec2 from = lstbtn.at(previous)->Self()->AnchoredPosition();
  const Vec2 to = lstbtn.at(current)->Self()->AnchoredPosition();
  const bool hasDropped = current < previous;

  effSelected->SetAnchoredPosition(to);
  effSelected->SetActive(true);
  cat->SetAnchoredPosition(from + kMarkerLift);
  // A drop keeps the picture's own direction; otherwise a negative x scale mirrors it.
  cat->SetLocalScale({hasDropped ? kMarkerScale : -kMarkerScale, kMarkerScale, kMarkerScale});
  cat->SetActive(true);
  // With equal levels the marker stays where it is, but the sound and the briefing still follow.
  if (current != previous) {
    // The marker is captured by value, so a later change of cat cannot redirect a hop under way.
    Animate(cat, 1, [marker = cat, from, to](float t) {
      // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so at t = 0.5 the marker is 120
      // pixels above the straight path, besides the constant lift of 40.
      marker->SetAnchoredPosition(Lerp(from, to, t) + kMarkerLift + Vec2(0, 4 * t * (1 - t) * kMarkerHopPixels));
    });
  }
  SoundOnMenu::Instance()->PlayListSoundUi(hasDropped ? SoundOnMenu::kMarkerDown : SoundOnMenu::kMarkerUp);

  co_await Seconds(2.5f);
  LoadDataBossLevel(ConfigManager::instance->LevelCurrent);
}

}  // namespace dusk
