// An after-image trail: fading copies of a world skeleton's recent poses, in this graphic's colour.
#pragma once

#include <deque>

#include "engine/anim/skeleton.h"

namespace dusk {

class SkeletonGhost : public Graphic {
 public:
  explicit SkeletonGhost(Ref<Skeleton> skeleton) : skeleton_(skeleton) { additive = true; }

  bool ghostingEnabled = false;
  float intervalSeconds = 0.06f;
  float lifeSeconds = 0.24f;

  void LateUpdate() override;
  void OnDisable() override { ghosts_.clear(); }
  void Draw(DrawList& list) override;

 private:
  struct Ghost {
    Pose pose;
    Affine toWorld;
    float ageSeconds = 0;
  };

  Ref<Skeleton> skeleton_;
  std::deque<Ghost> ghosts_;
};

}  // namespace dusk
