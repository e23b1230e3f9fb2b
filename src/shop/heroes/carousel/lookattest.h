// One hero on the shop's turning wheel. It keeps facing the player, and shrinks and darkens as it goes round the back.
// Only the one in front moves, and coming to the front makes it the shop's hero.
#pragma once

#include "engine/scene/object.h"

namespace dusk {

class AudioSource;
class Skeleton;

class lookattest : public Component {
 public:
  static constexpr char kStance[] = "idle_3";

  void OnEnable() override;
  void LateUpdate() override;
  void Wear(int level);

  Ref<Object> target;       // The front of the wheel: depth is measured along its z.
  float wheelDiameter = 1;  // In the target's units.
  Ref<Skeleton> skeletonAnim;
  Ref<Object> Effect;  // Shown while it is in front.
  Ref<AudioSource> audioSource;
  int char_ID = 0;  // The hero's number less one.

 private:
  // From 0 at the front to 1 at the back.
  float Depth() const;
  void TakePlace();
  void SetInFront(bool isInFront);
};

}  // namespace dusk
