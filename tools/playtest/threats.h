// What a watchful player knows of the enemies' shots: where they are, and where they seem to be going.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace dusk::playtest {

// How quick and attentive a player is.
struct Reflexes {
  double turnSeconds;      // between two decisions
  double reactionSeconds;  // from a shot's appearing to the first move against it
  float overlookedShare;   // of the shots, which are never noticed
  bool heedsWindUps;       // and begins nothing that roots the hero while an enemy prepares an attack
};

inline constexpr Reflexes kSharp{0.1, 0.2, 0, true};
inline constexpr Reflexes kClumsy{0.35, 0.4, 0.35f, false};
inline constexpr Reflexes kReckless{0.35, 0, 1, false};

class Threats {
 public:
  explicit Threats(Reflexes reflexes) : reflexes_(reflexes) {}

  // Takes a fresh look at the field.
  void Watch();
  // How badly a body would be hit in the next moments, walking from one place to another. 0 is safe.
  float Danger(Vec2 from, Vec2 to, float unitsPerSecond) const;

 private:
  struct Shot {
    Ref<Component> source;
    ConvexShape shape;
    Vec2 velocity;
    double seenSince;
    bool isOverlooked;
  };

  bool OverlooksNext();

  Reflexes reflexes_;
  float inattention_ = 0;
  std::vector<Shot> shots_;
  double lastLook_ = 0;
};

}  // namespace dusk::playtest
