// An enemy shot that picks a point off the screen, flies there and ends. Without a flag its line runs through the hero.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace dusk {

class SkillTarget : public Component {
 public:
  void Start() override;

  bool isDown = false;        // It falls on the hero's half of the field.
  bool isSkillRight = false;  // It leaves by the left edge at any height. With both flags it flies to the centre.
  float timeBasic = 0;        // Seconds of flight per unit.

 private:
  Vec2 ChooseTarget() const;
};

}  // namespace dusk
