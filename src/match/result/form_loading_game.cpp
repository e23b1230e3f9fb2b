/*
 * Opens the cover and, if `isLoadingScene` was set beforehand, loads the menu scene a second
 * later.
 */
#include "match/result/form_loading_game.h"

#include "core/scene/scene_names.h"
#include "engine/scene/scene_manager.h"

namespace dusk {

void FormLoadingGame::Open() {
  FormBase::Open();
  if (isLoadingScene) StartRoutine(LoadMenu());
}

Routine FormLoadingGame::LoadMenu() {
  co_await Seconds(1);
  Scenes::LoadAsync(kMenuScene);
}

}  // namespace dusk
