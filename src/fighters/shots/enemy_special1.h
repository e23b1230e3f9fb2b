// An enemy's beam: it grows out to the left, holds and thins away. Child 1 carries the line, whose z runs along the
// beam, and the hit box slides out with the far end.
#pragma once

#include "engine/scene/component.h"

namespace dusk {

class BoxCollider;
class LineRenderer;

class Enemy_Special1 : public Component {
 public:
  static constexpr float kNearZ = 1.2f, maxZ = -36;
  // How far the line grows and the hit box slides in each step.
  static constexpr float value_crease = 0.9f, kBoxStep = 0.7f;

  void Start() override;

  Ref<BoxCollider> boxColl;  // May be absent.
  bool isTarget = false;     // It points at the hero.
  Ref<LineRenderer> line;

 private:
  Routine Beam();
};

}  // namespace dusk
