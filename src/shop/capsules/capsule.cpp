#include "shop/capsules/capsule.h"

#include "core/random/random_by_weight.h"
#include "match/tutorial/lessons.h"
#include "services/ks_interface.h"
#include "shop/capsules/form_capsules.h"

namespace dusk {
namespace {

constexpr float kBetweenDrawsSeconds = 0.01f;

}  // namespace

int Capsule::Choose(std::span<const float> probs) { return RandomByWeight::Choose(probs); }

void Capsule::Open() {
  Self()->SetActive(true);
  CountOpening();
  idReward = Draw();
  if (CapsuleLesson::step == CapsuleLesson::kCapsuleOpening) idReward = CapsuleReward::kTeammate;
  myAnimation->SetOpenCapsule();
}

// A single opening grants what `Open` drew; a batch draws each of its rewards afresh.
void Capsule::GrantNext() {
  if (!myParent->IsBatch()) return myParent->OnrewardCallBack(idReward);
  idReward = Draw();
  myParent->OnrewardCallBack(idReward);
  CountOpening();
  SaveSpending();
}

Routine Capsule::Deliver() {
  co_await NextFrame();
  KS_Interface::Current->LogEventCustom(myParent->IsBatch() ? "OpenCapsule_X10" : "OpenCapsule");
  GrantNext();
  while (myParent->OwesRewards()) {
    co_await Seconds(kBetweenDrawsSeconds);
    GrantNext();
  }
  myParent->EndOpening();
}

void AnimationOpenCapsule::Event(const std::string& name) {
  if (name != eventEnd) return;
  myParent->OpenCapsule();
  SetIdle();
}

}  // namespace dusk
