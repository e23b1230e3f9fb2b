/*
 * Plays a capsule's opening; its end event starts a routine that has the screen reveal the rewards
 * one by one.
 */
#include "shop/capsules/capsule.h"

#include "core/random/random_by_weight.h"
#include "shop/capsules/form_capsules.h"

namespace dusk {
namespace {

constexpr float kBetweenDrawsSeconds = 0.01f;

}  // namespace

int Capsule::Choose(std::span<const float> probs) { return RandomByWeight::Choose(probs); }

void Capsule::Open() {
  Self()->SetActive(true);
  myAnimation->SetOpenCapsule();
}

Routine Capsule::Deliver() {
  co_await NextFrame();
  // The first reveal comes without asking whether any is left, so an opening needs at least one
  // reward.
  myParent->RevealNext();
  while (myParent->HasRevealsLeft()) {
    co_await Seconds(kBetweenDrawsSeconds);
    myParent->RevealNext();
  }
  myParent->EndOpening();
}

void AnimationOpenCapsule::Event(const std::string& name) {
  if (name != eventEnd) return;
  myParent->OpenCapsule();
  SetIdle();
}

}  // namespace dusk
