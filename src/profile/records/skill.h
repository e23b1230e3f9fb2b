// The numbers of one skill of a hero or an enemy, as "datagame" gives them.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/scene/ref.h"

namespace dusk {

class Object;

struct CoreSkill {
  Vec3 posStart{0, 0, 0};
  Vec3 posEnd{0, 0, 0};
  Ref<Object> objSkilll, objPlayer, objEnemy;
  int dameUltimate = 0;
  float multimana = 0;  // Multiplies a hero's ki cost.
  float timeDelay = 0;  // Seconds; for an enemy, between the shots of a falling volley.
  float timeDir = 0;    // Seconds; for an enemy, the life of an aimed shot.
  int indexSkill = 0;   // An enemy's shot template.
  int idGroup = 0;      // For an enemy: 1 aimed, 2 falling volley, 3 pair.
  int countAction = 0;  // A hero's shots, or the repeats of an enemy's animation.
  float dame = 0;
  float health = 0, armor = 0, bonusDame = 0;
  int indexObj = 0;
  bool isStuned = false;
  int canMove = 0;
  int posSkill = 0;
  int percent = 0;
};

struct Skill {
  CoreSkill coreSkill;
  int idSkill = 0;
  std::string nameSkill;
};

}  // namespace dusk
