// What a watchful player knows of the enemies' shots: where they are, and where they seem to be going.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace dusk::playtest {

class Threats {
 public:
  // Takes a fresh look at the field.
  void Watch();
  // How badly a body would be hit in the next moments, walking from one place to another. 0 is safe.
  float Danger(Vec2 from, Vec2 to, float unitsPerSecond) const;

 private:
  struct Shot {
    Ref<Collider> collider;
    ConvexShape shape;
    Vec2 velocity;
    double seenSince;
  };

  std::vector<Shot> shots_;
  double lastLook_ = 0;
};

}  // namespace dusk::playtest
