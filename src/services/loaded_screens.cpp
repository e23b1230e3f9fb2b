/*
 * Looks up the current match's revive form, and answers null unless it is open.
 */
#include "services/loaded_screens.h"

#include "match/result/form_save_me.h"

namespace dusk::loaded {

Ref<FormSaveMe> OpenReviveOffer() {
  const Ref<GameManager> match = GameManager::instance;
  return match && IsOpen(match->formSaveMe) ? match->formSaveMe : nullptr;
}

}  // namespace dusk::loaded
