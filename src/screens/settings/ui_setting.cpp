/*
 * Shows the stored sound, music and language settings and passes changes on to their managers. The
 * switches are redrawn from UIManager after each change, so the pictures follow the stored state
 * and not the click.
 */
#include "screens/settings/ui_setting.h"

#include "engine/platform/version.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "profile/text/localization_manager.h"
#include "screens/ui_manager.h"

namespace dusk {

void UISetting::Open() {
  // Read before SetLanguage, which selects the dropdown's option from this field.
  languageCurrent = LocalizationManager::instance->GetCurrentLanguage();
  ShowSwitches();
  Self()->SetActive(true);
  SetVersion();
  SetLanguage();
}

void UISetting::_CloseClick() {
  UIManager::instance->PlaySoundClick();
  Close();
}

void UISetting::_SoundClick() {
  UIManager& ui = *UIManager::instance;
  ui.PlaySoundClick();
  ui.SetIsSound(!ui.IsSound());
  ShowSwitches();
}

void UISetting::_MusicClick() {
  UIManager& ui = *UIManager::instance;
  ui.PlaySoundClick();
  ui.SetIsMusic(!ui.IsMusic());
  ShowSwitches();
}

void UISetting::_OnChangeLanguageClick() {
  LocalizationManager& texts = *LocalizationManager::instance;
  // The option's index is turned into a language by the manager; languageCurrent is refreshed by
  // Open.
  texts.ChooseLanguage(texts.GetLanguage(myDropdown->Value()));
}

void UISetting::SetVersion() {
  if (txtVersion) txtVersion->text = "Ver: " + std::string(GameVersion());
}

void UISetting::SetLanguage() {
  if (myDropdown) myDropdown->SetValue(LocalizationManager::instance->GetIDLanguage(languageCurrent), false);
}

void UISetting::ShowSwitches() {
  // Goes through the virtual setters, so a subclass that overrides them is also reached from here.
  UIManager::instance->IsSound() ? SetOnSound() : SetOffSound();
  UIManager::instance->IsMusic() ? SetOnMusic() : SetOffMusic();
}

void UISetting::ShowSwitch(Ref<Object> onPicture, Ref<Object> offPicture, bool on) {
  // Either picture may be absent from a layout.
  if (onPicture) onPicture->SetActive(on);
  if (offPicture) offPicture->SetActive(!on);
}

}  // namespace dusk
