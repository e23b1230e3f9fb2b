// One moment of a skeleton: where each bone is in its parent and how visible each slot is.
#pragma once

#include <vector>

#include "engine/anim/rig.h"
#include "engine/render/draw_list.h"

namespace dusk {

struct Pose {
  // `clock` drives the sways that run under every animation. Without an animation this is the setup pose.
  void Sample(const Rig& rig, const Rig::Animation* animation, float seconds, float clock);
  // Leans back toward an earlier pose of the same rig: fully at 1, not at all at 0.
  void BlendToward(const Pose& other, float weight);
  // Works out `placed` from `bones`.
  void Place(const Rig& rig);
  // With `bodyOnly` the slots that are pure light are left out.
  void Draw(DrawList& list, const Rig& rig, const Rig::Skin& skin, bool bodyOnly = false) const;

  std::vector<Rig::Placement> bones;
  std::vector<float> slotAlphas;
  std::vector<Affine> placed;  // each bone in the rig's own space
};

}  // namespace dusk
