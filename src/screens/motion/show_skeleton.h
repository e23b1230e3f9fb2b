// Keeps a figure on a screen alternating between its two idle animations, each of which ends by calling for the other.
#pragma once

#include "engine/anim/skeleton.h"

namespace dusk {

class ShowSkeleton : public Component {
 public:
  explicit ShowSkeleton(Ref<Skeleton> skeleton = nullptr) : skeletonGraphic(skeleton) {}

  void Start() override {
    skeletonGraphic->OnEvent(this, [this](const std::string& event) {
      if (event == "idle1") skeletonGraphic->SetAnimation("idle_1", false);
      if (event == "idle2") skeletonGraphic->SetAnimation("idle_2", false);
    });
  }

  Ref<Skeleton> skeletonGraphic;
};

}  // namespace dusk
