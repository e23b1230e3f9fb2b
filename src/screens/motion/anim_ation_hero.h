// The hero preview of the shop screens: a skin for each transformation level and an animation for each index.
#pragma once

#include <string>
#include <vector>

#include "core/anim/setup_animation.h"

namespace dusk {

class AnimAtionHero : public SetupAnimation {
 public:
  using SetupAnimation::SetAnimation;

  // A number outside its list changes nothing.
  virtual void SetSkinLevel(int level);
  virtual void SetAnimation(int id, bool loop);

  std::vector<std::string> lstSkin, lstAnimation;
};

}  // namespace dusk
