// The final of every hero but Morrin: beside a turning ring the hero dashes five times to random heights, and fires at
// the first enemy after each dash. The hero cannot be hit meanwhile.
#pragma once

#include "engine/scene/template.h"

namespace dusk {

class FinalSkill : public Component {
 public:
  void Start() override;
  void Update() override;

  Template obj_SkillUntiMate;  // The shot.
  int speedMore = 0;           // Degrees a second.
  int dir = 1;                 // 1 is counter-clockwise.
  bool isStartFight = false;   // The ring stands still.

 private:
  Routine Dashes();
  void Fire(Vec3 from, Ref<Object> target) const;
};

}  // namespace dusk
