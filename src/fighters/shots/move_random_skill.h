// A pooled shot of the hero's side that scatters: it leaves by the right edge, somewhat above or below where it began.
#pragma once

#include "engine/scene/component.h"

namespace dusk {

class MoveRandomSkill : public Component {
 public:
  void Start() override;

  float maxX = 0;  // Where it ends.
};

}  // namespace dusk
