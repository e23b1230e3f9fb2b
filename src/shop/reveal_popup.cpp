/*
 * Runs the reveal as a routine that uncovers cells at intervals, then offers OK. Cover must come
 * first, to stop an earlier run and hide the cells.
 */
#include "shop/reveal_popup.h"

#include "core/sound/sound_manager.h"
#include "engine/anim/animator.h"

namespace dusk {
namespace {

constexpr int kCellSound = 0;
constexpr int kEndSound = 1;
constexpr float kPauseBeforeOkSeconds = 0.5f;

}  // namespace

Routine RevealPopup::Reveal(std::vector<Ref<Object>> cells, float firstSeconds, float stepSeconds) {
  co_await Seconds(firstSeconds);
  for (const Ref<Object> cell : cells) {
    cell->SetActive(true);
    cell->Get<Animator>()->Play(kAppear);
    SoundManager::PlaySoundNew(audioSource, lst_Audio[kCellSound]);
    co_await Seconds(stepSeconds);
  }
  co_await Seconds(kPauseBeforeOkSeconds);
  SoundManager::PlaySoundNew(audioSource, lst_Audio[kEndSound]);
  buttonOk->SetActive(true);
}

void RevealPopup::Cover(const std::vector<Ref<Object>>& cells) {
  StopAllRoutines();
  for (const Ref<Object> cell : cells) cell->SetActive(false);
  buttonOk->SetActive(false);
}

}  // namespace dusk
