/*
 * Plays a random animation from lst once each period, and lets its "to_idle" event bring back the
 * looping "idle_2".
 */
#include "core/anim/auto_change_anim.h"

#include "engine/anim/skeleton.h"
#include "engine/scene/object.h"
#include "engine/time/random.h"

namespace dusk {
namespace {

constexpr float kPeriodSeconds = 8;

}  // namespace

void AutoChangeAnim::Start() {
  skeletonGraphic = Self()->Get<Skeleton>();
  if (!skeletonGraphic) return;
  skeletonGraphic->OnEvent(this, [this](const std::string& event) {
    if (event == "to_idle") skeletonGraphic->SetAnimation("idle_2", true);
  });
  // The first pick comes after a full period, so the skeleton idles for 8 seconds first.
  InvokeRepeating({}, kPeriodSeconds, kPeriodSeconds,
                  [this] { skeletonGraphic->SetAnimation(Random::Pick(lst), false); });
}

}  // namespace dusk
