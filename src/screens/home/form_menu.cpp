/*
 * Runs the title screen and decides where Play leads. Open pays the welcome gift, closes home and
 * the top bar, and restarts the heroes' entrances; Play does the reverse, opening home and the bar
 * before the title closes. A stored key makes sure that the direct way into the first battle is
 * taken once.
 */
#include "screens/home/form_menu.h"

#include "core/scene/keep_objects.h"
#include "engine/anim/tween_animation.h"
#include "engine/store/prefs.h"
#include "profile/config_manager.h"
#include "profile/variable_system.h"
#include "screens/form_tab.h"
#include "screens/home/form_home.h"
#include "screens/menu_background.h"
#include "screens/settings/ui_setting.h"
#include "screens/ui_manager.h"
#include "services/analytics/social_sdk.h"
#include "services/ks_interface.h"

namespace dusk {
namespace {

constexpr std::string_view kLaunchedKey = "isFirst_LaunchGame";
constexpr float kOverlayLimitSeconds = 3.5f;
constexpr float kTouchesBackSeconds = 0.5f;

}  // namespace

void FormMenu::OnEnable() { ConfigManager::instance->IsFirstOpenGame = false; }

void FormMenu::SetFirstInstalled() {
  // The flag means that the gift has been paid: true ends the method, and it is set right after
  // the gold is added.
  if (VariableSystem::IsFirstInstalled) return;
  ConfigManager::instance->AddGold(goldAddFirstInstalled);
  VariableSystem::IsFirstInstalled = true;
}

void FormMenu::Open() {
  UIManager& ui = *UIManager::instance;
  SetFirstInstalled();
  if (KS_KeepObjects::instance) KS_KeepObjects::instance->checkLoadFirst = 1;
  ConfigManager::instance->SetMapMenu(MenuBackground::kTitle);
  obj_EffSnow->SetActive(true);
  CloseIfOpen(ui.formHome);
  ui.formTab->Close();
  FormBase::Open();
  tarokHome->Restart();
  ostrelHome->Restart();
  ui.FadeOutLoadingUI();
  ui.SetStatusLoadingUI(kOverlayLimitSeconds);
  SocialSdk::Init();
  // Touches come back after half a second, unless the title has been left by then.
  After(kTouchesBackSeconds, [this] {
    if (isOpened) BlockTouches(false);
  });
}

void FormMenu::Close() {
  obj_EffSnow->SetActive(false);
  FormBase::Close();
}

void FormMenu::OnClickPlay() {
  UIManager& ui = *UIManager::instance;
  ui.PlaySoundClick();
  // With LevelCurrent at 0 and the key unset, Play goes to the loading scene and home is never
  // opened. On a later press the key is 1, so the overlay fades in and home opens as usual. Above
  // 0 the overlay is skipped too.
  if (ConfigManager::instance->LevelCurrent <= 0) {
    if (Prefs::GetInt(kLaunchedKey) == 0) {
      // Stored before the scene changes, so a battle that is broken off doesn't bring the player
      // this way again.
      Prefs::SetInt(kLaunchedKey, 1);
      ui.OpenLoadingScene();
      Close();
      return;
    }
    ui.FadeInLoadingUI();
  }
  ConfigManager::instance->SetMapMenu(MenuBackground::kHome);
  // Naming the title as the previous screen is what lets Back on home return to it.
  ui.OpenScreen(TabId::kHome, TabId::kTitle);
  ui.formTab->Open();
  ui.formHome->UISetting->Close();
  Close();
}

void FormMenu::Rate() { KS_Interface::Current->RateInApp(); }

}  // namespace dusk
