// One kind of capsule as it is opened: it draws, plays its opening, and hands the rewards to the capsule screen.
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

  void Awake() override { Reset(); }
  void OnEnable() override { LoadSpending(); }

  virtual void Open();
  // The opening animation has ended.
  virtual void OpenCapsule() { StartRoutine(Deliver()); }
  // Grants the next reward of the current opening.
  void GrantNext();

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
