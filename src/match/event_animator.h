// The flash behind the fighters that marks special hits and transformations. What each state shows is the scene's.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace dusk {

class Animator;

class EventAnimator : public Component {
 public:
  static constexpr std::string_view kIdleState = "default_hitMelee";
  static constexpr std::string_view kHitState = "eff_hitMeleeAnim";
  static constexpr std::string_view kLoopState = "eff_loop";
  static constexpr std::string_view kWhiteState = "eff_stayBgWhite";

  void Start() override;

  void OnStartEff() { Flash(kHitState); }
  void OnStartEffLoop() { Flash(kLoopState); }
  void OnStayWhite() { Flash(kWhiteState); }
  void OnCompleteEff();
  void OnDeActive();

  Ref<Animator> anim;

 private:
  // Flicker can harm, so a flash that comes too soon after the last one is left out.
  void Flash(std::string_view state);

  double nextFlashTime_ = 0;
};

}  // namespace dusk
