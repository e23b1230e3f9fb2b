/*
 * Two routines fill the wait on real time: one swaps random tips, the other pauses, loads the
 * scene and shows its progress.
 */
#include "screens/battle_wait.h"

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

// The keys from Tip1 to `last` must be consecutive. The same tip may come up twice running.
std::string RandomTip(Key last) {
  return Tr(static_cast<Key>(Random::Between(static_cast<int>(Key::Tip1), static_cast<int>(last))));
}

Routine RotateTips(Ref<Text> label, Key last) {
  for (int round = 0; round < kTipRounds; ++round) {
    label->text = RandomTip(last);
    co_await RealSeconds(kTipSeconds);
  }
}

// The name is taken by value because the routine still needs it after the caller has returned.
Routine LoadWithProgress(std::string scene, Ref<Image> bar, Ref<Text> percent) {
  co_await RealSeconds(kPauseSeconds);
  bar->fillAmount = 0;
  const auto load = Scenes::LoadAsync(scene);
  while (!load->isDone) {
    const float share = Clamp01(load->progress / SceneLoad::kReady);
    percent->text = std::to_string(ToInt(share * 100)) + "%";
    bar->fillAmount = Clamp01(bar->fillAmount + share);
    co_await NextFrame();
  }
}

}  // namespace dusk
