// The top bar's Back button.
#include <algorithm>

#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "match/tutorial/lessons.h"
#include "profile/config_manager.h"
#include "screens/form_tab.h"
#include "screens/home/form_home.h"
#include "screens/home/form_menu.h"
#include "screens/menu_background.h"
#include "screens/story/form_ki.h"
#include "screens/story/form_story_play.h"
#include "screens/story/popup_level.h"
#include "screens/ui_manager.h"
#include "shop/capsules/form_capsules.h"
#include "shop/currency/form_coins.h"

namespace dusk {
namespace {

constexpr float kLeaveMapSeconds = 1;

void ShowBackground(int id) { ConfigManager::instance->SetMapMenu(id); }

// Answers whether it was shown.
bool HideIfShown(Ref<Object> panel) {
  // Read before the panel is hidden, since afterwards it would always be inactive.
  const bool wasShown = panel->IsActive();
  panel->SetActive(false);
  return wasShown;
}

}  // namespace

// One press undoes one thing. The daily gift takes the press first, even over a spinning wheel;
// the wheel then refuses it; only after that do idTab and tab_Prev decide where to go. On the
// battle's bar the press just closes the shop panel.
void FormTab::OnClickBack() {
  if (!uimanager) {
    GameManager::instance->formShops->ClosePanel();
    return;
  }
  SetActiveButtonSetting(true);
  if (CloseDailyGift()) return;
  uimanager->PlaySoundClick();
  if (IsWheelSpinning()) return;
  // Over home the press first peels off a covering panel, and leads to the title only when
  // CloseCover finds none.
  if (idTab == TabId::kHome || tab_Prev == TabId::kTitle) {
    if (!CloseCover()) BackToTitle();
    return;
  }
  switch (tab_Prev) {
    case TabId::kHome: return BackToHome();
    case TabId::kCoinShop:
    case TabId::kHeroShop:
    case TabId::kFreeRewards: return BackToShop();
    case TabId::kStoryMap: return BackToStoryMap();
    case TabId::kBriefing: return BackToBriefing();
    default: return;
  }
}

bool FormTab::CloseDailyGift() { return HideIfShown(uimanager->formGiftDay); }

bool FormTab::CloseTeammates() { return CloseIfOpen(uimanager->formKi); }

bool FormTab::CloseCapsules() { return HideIfShown(uimanager->formCapsules->Self()); }

// Closes the first of the panels that lie over home, and answers whether there was one.
bool FormTab::CloseCover() {
  // The loop stops at the first open screen, so with two of them up it takes two presses to clear
  // both.
  for (const int tabId : {TabId::kDailyTasks, TabId::kWheel, TabId::kVip}) {
    if (CloseIfOpen(uimanager->ScreenOf(tabId))) return true;
  }
  if (CloseTeammates()) {
    // Leaving the panel is itself a step of the capsule lesson, so the lesson is moved on here and
    // in the branch below.
    uimanager->AdvanceLesson(CapsuleLesson::step, CapsuleLesson::kLeaveTeammates, CapsuleLesson::kOpenStory);
  } else if (CloseCapsules()) {
    uimanager->AdvanceLesson(CapsuleLesson::step, CapsuleLesson::kLeaveCapsules, CapsuleLesson::kOpenTeammates);
  } else {
    return false;
  }
  ShowBackground(MenuBackground::kHome);
  return true;
}

void FormTab::BackToTitle() {
  ShowBackground(MenuBackground::kTitle);
  uimanager->FadeInLoadingUI();
  if (idTab != TabId::kHome) uimanager->ShieldTopBar(true);
  // The title closes home and this bar.
  uimanager->formMenu->Open();
}

void FormTab::BackToHome() {
  // The story map is left in two presses when its briefing is up: the first closes the briefing
  // and stays on the map, the second goes home.
  if (idTab == TabId::kStoryMap) {
    if (const auto briefing = uimanager->formStoryPlay->popupLevel; briefing->isOpened) {
      // Both booster ticks are cleared so that they don't carry over to the next briefing.
      briefing->SetIsCheckBooster1(false);
      briefing->SetIsCheckBooster2(false);
    }
    // The loading overlay also marks a departure already under way; without this test a second
    // press would start backHome again.
    if (uimanager->CloseBriefing() || uimanager->IsLoadingUIActive()) return;
    uimanager->FadeInLoadingUI();
    StartRoutine(backHome());
    return;
  }
  const Ref<FormBase> top = uimanager->ScreenOf(idTab);
  if (!top) return;
  uimanager->formHome->_selectedTabIndex = idTab < TabId::kVip ? idTab : TabId::kTitle;
  top->Close();
  ShowBackground(MenuBackground::kHome);
  ReopenHome();
}

// Waits a second after the overlay begins to fade in before the map gives way to home.
Routine FormTab::backHome() {
  co_await Seconds(kLeaveMapSeconds);
  uimanager->formStoryPlay->BackHome();
  ReopenHome();
}

void FormTab::ReopenHome() {
  uimanager->formHome->currentTabIndex = TabId::kHome;
  uimanager->formHome->Open();
  // The bar may have been closed along with the screen that was left, and home needs it.
  if (!isOpened) Open();
}

// Returns to the coin shop, the hero shop or the free rewards. From there Back leads home, except that the coin shop
// remembers the hero shop.
void FormTab::BackToShop() {
  const int shop = tab_Prev;
  // Example: with the hero shop on top of the coin shop, Back opens the coin shop with the hero
  // shop as its target. The next Back opens the hero shop with home as its target, so the two
  // shops can't send the player round in a circle.
  const int backTo = shop == TabId::kCoinShop && idTab == TabId::kHeroShop ? TabId::kHeroShop : TabId::kHome;
  CloseIfOpen(uimanager->ScreenOf(idTab));
  uimanager->OpenScreen(shop, backTo);
}

void FormTab::BackToStoryMap() {
  uimanager->CloseScreens({TabId::kCoinShop, TabId::kHeroShop, TabId::kFreeRewards});
  uimanager->OpenStoryMode();
}

// The map has to be opened first, as the briefing belongs to it and lies on top.
void FormTab::BackToBriefing() {
  BackToStoryMap();
  uimanager->formStoryPlay->popupLevel->Open();
}

}  // namespace dusk
