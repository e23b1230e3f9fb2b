/*
 * Shows Morrin's name in capitals if there is a label for it. Confirming points the tutorial form
 * at the way home, opens it, advances the lesson and closes this form.
 */
#include "match/result/form_unlock_morrin.h"

#include "engine/data/text_case.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "match/tutorial/form_tut.h"
#include "profile/config_manager.h"

namespace dusk {

void FormUnlockMorrin::Open() {
  FormBase::Open();
  if (txtHeroName) txtHeroName->text = ToUpper(ConfigManager::instance->GetHeroName(Hero::Morrin));
}

void FormUnlockMorrin::Ok() {
  GameManager& manager = *GameManager::instance;
  manager.PlayClick();
  manager.formTuts->idTut = FormTut::kToHome;
  manager.formTuts->Open();
  MorrinLesson::step = MorrinLesson::kOpenStory;
  Close();
}

}  // namespace dusk
