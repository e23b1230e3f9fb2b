// One kind of capsule as it is opened. It holds the odds that the capsule screen draws with, and plays the opening that
// reveals what the screen has already granted.
#pragma once

#include <span>
#include <string>

#include "core/anim/setup_animation.h"
#include "shop/capsules/capsule_odds.h"

namespace dusk {

class AnimationOpenCapsule;
class FormCapsules;

class Capsule : public Component, public CapsuleOdds {
 public:
  static int Choose(std::span<const float> probs);

  // Plays the opening.
  virtual void Open();
  // The opening animation has ended.
  virtual void OpenCapsule() { StartRoutine(Deliver()); }

  int idReward = 0;
  Ref<AnimationOpenCapsule> myAnimation;
  Ref<FormCapsules> myParent;

 private:
  Routine Deliver();
};

class AnimationOpenCapsule : public SetupAnimationCanvas {
 public:
  virtual void SetOpenCapsule() { SetAnimation(animOpen, false); }
  virtual void SetIdle() { SetAnimation(animIdle, true); }
  void Event(const std::string& name) override;

  std::string eventEnd, animOpen, animIdle;
  Ref<Capsule> myParent;
};

}  // namespace dusk
