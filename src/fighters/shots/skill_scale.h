// A blast that stays where it was made and swells out to the left, mirrored.
#pragma once

#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace dusk {

class SkillScale : public Component {
 public:
  void Start() override { Owner().SetLocalScale({defaultX, defaultY, 0}); }
  void FixedUpdate() override {
    if (defaultX > maxX) defaultX -= speedX * Time::Delta();
    if (defaultY < maxY) defaultY += speedY * Time::Delta();
    Owner().SetLocalScale({defaultX, defaultY, 0});
  }

  float maxX = -3, maxY = 1.3f;
  float speedX = 5, speedY = 7;            // Scale a second.
  float defaultX = 0.1f, defaultY = 0.1f;  // The scale so far.
};

}  // namespace dusk
