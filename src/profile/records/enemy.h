// One enemy of a level. "leveldata" gives its numbers and place; its name and skills are those of its kind in
// "datagame".
#pragma once

#include <string>
#include <vector>

#include "profile/records/skill.h"

namespace dusk {

struct Enemy {
  int id = 0;  // Its kind.
  std::string name;
  float health = 0;
  int mana = 0;  // Its power: each skill deals a percentage of it.
  int block = 0;
  std::string PercentSkill;  // The weights of its three skills, joined by "-".
  std::string Dame;          // The damage percentages of its wave's three skills, joined by "-".
  std::string HPRegen;
  int posFirstStart = 0;  // The field slot in which it starts.
  int wave = 0;           // From 1.
  int canMove = 0;        // 1 lets it walk between slots.
  float normalrate = 0;   // Seconds of pause after a move.
  float attackrate = 0;   // Seconds between attacks.
  std::vector<Skill> lstSkill;
};

}  // namespace dusk
