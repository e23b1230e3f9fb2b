/*
 * Fills the notes' labels each time the panel is enabled. The language picks a resource path, the
 * path is compared with the one last loaded, and a difference reloads the entries into Language;
 * the labels are then written from that map in either case.
 */
#include "screens/settings/popup_paper.h"

#include <array>
#include <utility>

#include "engine/data/resources.h"
#include "engine/data/xml.h"
#include "engine/platform/device.h"
#include "engine/ui/text.h"
#include "profile/text/localization_manager.h"
#include "screens/ui_manager.h"

namespace dusk {
namespace {

// By the game's languages, in the order of `LanguageChoose`.
constexpr std::array<const char*, kLanguageCount> kFileCodes{"EN", "VI", "PO", "SP", "JA", "IT"};

// Two languages that the game does not offer, but in which the notes are written for a device that speaks them.
constexpr std::pair<std::string_view, const char*> kDeviceOnlyCodes[] = {{"fr", "FR"}, {"de", "GE"}};

// Pairs an entry's name in the file with the member that shows it, so a new label needs just a row
// here. The names must match the file's letter for letter.
constexpr std::pair<const char*, Ref<Text> PopupPaper::*> kEntries[] = {
    {"Labelupdate", &PopupPaper::txt_labelUpdate},
    {"Caption", &PopupPaper::txt_Caption},
    {"title", &PopupPaper::txt_Title},
    {"Captionnew", &PopupPaper::txt_CaptionNew},
    {"Titlenew1", &PopupPaper::txt_TitleNew1},
    {"Titlenew2", &PopupPaper::txt_TitleNew2},
    {"Titlenew3", &PopupPaper::txt_TitleNew3},
    {"Titleend", &PopupPaper::txt_TitleEnd},
    {"Titlenext", &PopupPaper::txtNext},
};

LanguageChoose GameLanguage() {
  const Ref<LocalizationManager> service = LocalizationManager::instance;
  return service ? service->GetCurrentLanguage() : LanguageChoose::English;
}

const char* NotesCode() {
  const LanguageChoose language = GameLanguage();
  // The device is asked only when the game is in English: on a "fr" device that gives
  // Xml/PAPER/paperFR, while a game in Italian there still gets paperIT.
  if (language == LanguageChoose::English) {
    for (const auto& [device, code] : kDeviceOnlyCodes) {
      if (Device::Language() == device) return code;
    }
  }
  return kFileCodes.at(static_cast<std::size_t>(language));
}

}  // namespace

void PopupPaper::OnEnable() {
  const std::string resource = std::string("Xml/PAPER/paper") + NotesCode();
  if (resource != resource_) {
    // Without this, entries that the new file lacks would keep the text of the old language.
    Language.clear();
    for (const Xml& entry : Resources::LoadXml(resource).Children()) Language[entry.Name()] = entry.Text();
    resource_ = resource;
  }
  for (const auto& [entry, label] : kEntries) (this->*label)->text = Language[entry];
}

void PopupPaper::Open() {
  UIManager::ClickIfInMenu();
  Self()->SetActive(true);
}

void PopupPaper::Close() {
  UIManager::ClickIfInMenu();
  Self()->SetActive(false);
}

}  // namespace dusk
