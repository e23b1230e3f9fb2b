/*
 * Records copies of a skeleton's pose at intervals, each with its place in the world, and draws
 * them ever fainter. ghosts_ runs from the oldest at the front to the newest at the back, so
 * LateUpdate expires at one end and measures the interval at the other.
 */
#include "engine/anim/skeleton_ghost.h"

#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace dusk {

void SkeletonGhost::LateUpdate() {
  for (Ghost& ghost : ghosts_) ghost.ageSeconds += Time::Delta();
  while (!ghosts_.empty() && ghosts_.front().ageSeconds >= lifeSeconds) ghosts_.pop_front();
  // Comes after the ageing, so that a trail still fades out once ghosting is switched off.
  if (!ghostingEnabled || (!ghosts_.empty() && ghosts_.back().ageSeconds < intervalSeconds)) return;
  const Affine toUnits = Affine::Place({0, 0}, 0, skeleton_->FlipScale() / kPixelsPerUnit);
  ghosts_.push_back({skeleton_->CurrentPose(), Affine::Of(skeleton_->Owner().WorldMatrix()) * toUnits});
}

void SkeletonGhost::Draw(DrawList& list) {
  if (!skeleton_) return;
  const Color tint = list.state.tint;
  for (const Ghost& ghost : ghosts_) {
    if (ghost.pose.slotAlphas.size() != skeleton_->CurrentSkin().size()) continue;  // of a rig since swapped
    list.state.toScreen = list.state.worldToScreen * ghost.toWorld;
    // A ghost aged 0.06 s of 0.24 s keeps three quarters of the tint's alpha.
    list.state.tint = tint.WithAlpha(tint.a * (1 - ghost.ageSeconds / lifeSeconds));
    ghost.pose.Draw(list, skeleton_->GetRig(), skeleton_->CurrentSkin(), true);
  }
}

}  // namespace dusk
