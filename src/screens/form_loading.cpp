/*
 * Fades in as a cover, then runs the battle load and the tip rotation side by side.
 */
#include "screens/form_loading.h"

#include "core/scene/load_scene_manager.h"
#include "core/scene/scene_names.h"
#include "screens/battle_wait.h"

namespace dusk {
namespace {

constexpr Key kLastTip = Key::Tip14;

}  // namespace

void FormLoading::Open() {
  // A second call would start another load and another tip rotation.
  if (isOpened) return;
  FormBase::Open();
  if (LoadSceneManager::current) LoadSceneManager::current->DestroyObj();
  StartRoutine(LoadWithProgress(kBattleScene, loadingbar, txtpercent));
  StartRoutine(RotateTips(txt_Tips, kLastTip));
}

std::string FormLoading::GetTip() { return RandomTip(kLastTip); }

}  // namespace dusk
