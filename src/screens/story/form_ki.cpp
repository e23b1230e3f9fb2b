/*
 * Previews a teammate and stores it as equipped if it is recruited. idSelect is the one on view
 * and KiSelectedTarok the one equipped; they differ while a locked teammate is looked at.
 * CheckOpenedKi redraws the buttons from the stored values, so it must run after a change to them.
 */
#include "screens/story/form_ki.h"

#include "core/sound/sound_manager.h"
#include "engine/data/text_case.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/tutorial/lessons.h"
#include "profile/config_manager.h"
#include "profile/text/tr.h"
#include "screens/guides/form_guide.h"
#include "screens/ui_manager.h"

namespace dusk {
namespace {

// In the order of State, which indexes it.
constexpr std::array kStateKeys{Key::Equip, Key::Equipped, Key::Unlock};

bool IsRecruited(int id) { return ConfigManager::instance->OpenKi(id) == 1; }

}  // namespace

void FormKi::Open() {
  const int equipped = ConfigManager::instance->KiSelectedTarok;
  // A negative stored id means that none is equipped; the teammate last viewed then stays on view.
  Select(equipped >= 0 ? equipped : idSelect);
  CheckOpenedKi();
  PopupBase::Open();
  UIManager::instance->AdvanceLesson(CapsuleLesson::step, CapsuleLesson::kOpenTeammates, CapsuleLesson::kEquip);
  SetPetName();
}

void FormKi::Close() {
  lst_objTeam[idSelect]->SetActive(false);
  // No slot has the id -1, so this clears every frame.
  SetSelected(-1);
  PopupBase::Close();
}

void FormKi::SelectKi(int index) {
  UIManager::instance->PlaySoundClick();
  Select(index);
  // A locked teammate stays on view, but the equipped one is left unchanged.
  if (!IsRecruited(idSelect)) return formGuide->Open();
  if (idSelect == 0) SoundManager::PlaySound(ASTibbs);
  ConfigManager::instance->KiSelectedTarok = idSelect;
  CheckOpenedKi();
  UIManager::instance->AdvanceLesson(CapsuleLesson::step, CapsuleLesson::kEquip, CapsuleLesson::kTeammateHelp);
}

void FormKi::Select(int id) {
  // The old model must be hidden before idSelect moves on, or two would show at once.
  lst_objTeam[idSelect]->SetActive(false);
  // Keeps the index inside the lists: with six teammates, 9 becomes 5 and -1 becomes 0.
  idSelect = std::clamp(id, 0, kTeammateCount - 1);
  lst_objTeam[idSelect]->SetActive(true);
  SetSelected(idSelect);
}

void FormKi::SetSelected(int id) {
  for (int i = 0; i < kTeammateCount; ++i) lstObjectSlect[i]->SetActive(i == id);
}

void FormKi::CheckOpenedKi() {
  for (int id = 0; id < kTeammateCount; ++id) {
    // Equipped is tested first, since an equipped teammate is normally recruited as well.
    const State state = id == ConfigManager::instance->KiSelectedTarok ? kEquipped
                        : IsRecruited(id)                              ? kRecruited
                                                                       : kLocked;
    lst_ImgSttKi[id]->sprite = lst_SprStt_Btn[state];
    SetTextEquip(id, state);
  }
}

void FormKi::SetTextEquip(int id, State state) {
  lst_TxtSttKi.at(id)->color = arrColor[state];
  lst_TxtSttKi.at(id)->text = ToUpper(Tr(kStateKeys[state]));
}

void FormKi::SetPetName() {
  for (int id = 0; id < kTeammateCount; ++id) lstPetName[id]->text = ToUpper(ConfigManager::instance->GetPetName(id));
}

}  // namespace dusk
