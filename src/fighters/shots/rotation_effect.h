// Turns an effect towards its target once: the hero's, drawn pointing right, along the line from the hero to the first
// enemy; an enemy's, drawn pointing left, at the hero. An enemy's also ends itself.
#pragma once

#include "engine/scene/component.h"

namespace dusk {

class RotationEffect : public Component {
 public:
  void Start() override;

  bool isForPlayer = false;
};

}  // namespace dusk
