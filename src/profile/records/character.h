// The hero as a fight starts out with it, before any bonus.
#pragma once

#include <string>
#include <vector>

#include "profile/records/skill.h"

namespace dusk {

struct Character {
  std::string name;
  int level = 0;  // Of transformation.
  int dameSkill1 = 0, dameSkill2 = 0, dameSkill3 = 0, dameUltimate = 0;
  int health = 0;
  int mana = 0;
  int block = 0;
  int id = 0;  // A `Hero`.
  std::vector<Skill> lstSkill;
};

struct CharacterLocal {};

}  // namespace dusk
