#include "screens/settings/popup_paper.h"

#include <utility>

#include "engine/data/resources.h"
#include "engine/data/xml.h"
#include "engine/platform/device.h"
#include "engine/ui/text.h"
#include "screens/ui_manager.h"

namespace dusk {
namespace {

constexpr std::pair<std::string_view, const char*> kFileCodes[] = {
    {"vi", "VI"}, {"es", "SP"}, {"pt", "PO"}, {"fr", "FR"}, {"de", "GE"},
};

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

std::string NotesResource() {
  const std::string stem = "Xml/PAPER/paper";
  for (const auto& [language, code] : kFileCodes) {
    if (Device::Language() == language) return stem + code;
  }
  return stem + "EN";
}

}  // namespace

void PopupPaper::OnEnable() {
  if (Language.empty()) {
    for (const Xml& entry : Resources::LoadXml(NotesResource()).Children()) Language[entry.Name()] = entry.Text();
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
