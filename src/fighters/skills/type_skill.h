// Reads the skills of heroes and enemies from "datagame".
#pragma once

#include "engine/scene/component.h"
#include "profile/records/skill.h"

namespace dusk {

class GameView;

class TypeSkill : public Component {
 public:
  // Also writes the skill's damage into the hero's action handler, so the hero must exist.
  Skill CreateSkill(int idCharacter, int idSkill);
  Skill SkillEnemy(int idEnemy, int idSkill) const;

  Ref<GameView> gameView;
};

}  // namespace dusk
