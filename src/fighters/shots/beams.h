// Skills that are no flying shots: a beam, a laser of three emitters and an expanding ring.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace dusk {

class Animator;
class BoxCollider;
class CircleCollider;
class SpriteRenderer;

// Shoots out towards the first enemy, holds for a moment and thins away. Child 1 carries the line, along its own z.
class Sunlance : public Component {
 public:
  void Start() override;

  Ref<BoxCollider> boxColl;  // Slides out with the beam. May be absent.

 private:
  Routine Draw();
};

// Marks a beam's line; the beam itself does all the work.
class LineBeamAnimator : public Component {};

// Its emitters glide to their points, and each fires as it arrives.
class LaserSkill : public Component {
 public:
  static constexpr std::string_view kFireState = "skill_5_action";

  void Start() override;

  // By emitter. The points are in the laser's own space.
  std::vector<Ref<Object>> obj_Skills;
  std::vector<Vec2> lst_PosDir;
  std::vector<Ref<Animator>> anim;
  float timeStart = 0, timeAction = 0;
  float timeDestroy = 0;  // Counted from the last arrival.

 private:
  Routine Activate();
};

// A ring that sweeps the whole field. Its picture is scaled by the radius, so it should be two units across.
class ShieldSkill : public Component {
 public:
  void Start() override;

  Ref<SpriteRenderer> spr;
  Ref<CircleCollider> cir;

 private:
  Routine Expand();
};

}  // namespace dusk
