#include "screens/form_loading.h"

#include <algorithm>

#include "core/scene/load_scene_manager.h"
#include "core/scene/scene_names.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "profile/text/tr.h"

namespace dusk {
namespace {

constexpr float kPauseSeconds = 2;
constexpr float kTipSeconds = 5;
constexpr int kTipRounds = 10;

}  // namespace

void FormLoading::Open() {
  if (isOpened) return;
  FormBase::Open();
  if (LoadSceneManager::current) LoadSceneManager::current->DestroyObj();
  StartRoutine(LoadBattle());
  StartRoutine(ShowTips());
}

std::string FormLoading::GetTip() {
  return Tr(static_cast<Key>(Random::Between(static_cast<int>(Key::Tip1), static_cast<int>(Key::Tip14))));
}

Routine FormLoading::LoadBattle() {
  co_await RealSeconds(kPauseSeconds);
  loadingbar->fillAmount = 0;
  const auto load = Scenes::LoadAsync(kBattleScene);
  while (!load->isDone) {
    const float share = std::clamp(load->progress / SceneLoad::kReady, 0.f, 1.f);
    txtpercent->text = std::to_string(ToInt(share * 100)) + "%";
    loadingbar->fillAmount = std::min(loadingbar->fillAmount + share, 1.f);
    co_await NextFrame();
  }
}

Routine FormLoading::ShowTips() {
  for (int round = 0; round < kTipRounds; ++round) {
    txt_Tips->text = GetTip();
    co_await RealSeconds(kTipSeconds);
  }
}

}  // namespace dusk
