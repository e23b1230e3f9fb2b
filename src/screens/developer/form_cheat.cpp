/*
 * Presses on two targets advance one tap counter in UIManager, and the last of them opens the
 * form. Opening restores the stored choice for the log viewer. OK passes the number inputs through
 * one parser, whose empty result leaves a value as it is, and writes the others into the profile.
 */
#include "screens/developer/form_cheat.h"

#include <algorithm>
#include <optional>

#include "core/settings/data_manager.h"
#include "core/util/parse.h"
#include "engine/store/prefs.h"
#include "engine/ui/input_field.h"
#include "profile/config_manager.h"
#include "screens/developer/developer_mode.h"
#include "screens/ui_manager.h"

namespace dusk {
namespace {

constexpr std::string_view kReporterKey = "IsReporter";
constexpr int kGemsAdded = 1000;
constexpr int kStoryLevelSet = 30;

// Nothing when the input is empty or "0"; a text that is no number reads 0.
std::optional<int> NumberIn(Ref<InputField> input) {
  const std::string& text = input->GetText();
  if (text.empty() || text == "0") return std::nullopt;
  return Utils::GetInt(text);
}

}  // namespace

void FormCheat::Open() {
  FormBase::Open();
  SetReporter(IsReporterWanted());
}

// The viewer counts as wanted until a choice has been stored.
bool FormCheat::IsReporterWanted() { return Prefs::GetInt(kReporterKey, 1) > 0; }

void FormCheat::SetReporter(bool shown) {
  Prefs::SetInt(kReporterKey, shown);
  if (reporter) reporter->SetActive(shown);
}

void FormCheat::OnClickClearData() { MenuItems::ClearData(); }

void FormCheat::AddGem() { ConfigManager::instance->AddGem(kGemsAdded); }

void FormCheat::SetlevelStoryMorrin() {
  ConfigManager::instance->LevelCurrent = kStoryLevelSet;
  ConfigManager::instance->LevelPre = kStoryLevelSet - 1;
}

void FormCheat::OK() {
  ConfigManager& profile = *ConfigManager::instance;
  const int hero = profile.IndexHero;
  if (const auto level = NumberIn(ip_LevelTarok)) profile.LevelMax = ConfigManager::StoryLevelRange(hero).Clamp(*level);
  // A typed 0 is skipped, but a negative number ends at 0 coins.
  if (const auto coins = NumberIn(ip_Coins)) profile.Gold = std::max(*coins, 0);
  // This level and the beans can only be raised: with level 5, typing 3 changes nothing.
  if (const auto level = NumberIn(ip_transTarok); level && profile.LvChar < *level) {
    profile.LvChar = DataManager::LevelCharacterRange(hero).Clamp(*level);
  }
  if (const auto beans = NumberIn(ip_beans); beans && profile.Beans < *beans) profile.Beans = *beans;
  // Any text counts here, even "0".
  if (!ip_OpenMorrin->GetText().empty()) {
    DataManager::SetUnlockTrans(static_cast<int>(Hero::Morrin), 1);
    DataManager::SetLevelCharacter(static_cast<int>(Hero::Morrin), 1);
  }
  Close();
}

// Five logo taps arm the gesture, and the other target then counts 6, 7 and 8, which opens the
// form. Before that, its taps are ignored. A logo tap at five or more starts over from 0.
void CheatController::OnPointerPress() {
  int& taps = UIManager::instance->indexCheat;
  if (isLogo) {
    taps = taps < kLogoTaps ? taps + 1 : 0;
  } else if (taps >= kLogoTaps && ++taps >= kOpeningTaps) {
    taps = 0;
    UIManager::instance->formCheat->Open();
  }
}

}  // namespace dusk
