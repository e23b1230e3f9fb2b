// What the enemies look like and how they attack, as "enemy_kinds" and "enemy_attacks" describe it, and the templates
// made from that. assets/data/README.md explains the members.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"
#include "engine/scene/template.h"

namespace dusk {

class ActionSkill;

// One attack in the light of the kind that makes it.
struct EnemyAttack {
  Json data;
  std::string_view tag;  // Decides which of the wave's three damages it deals.
  Color color;
};

// Registers every kind under "Pre_Enemy/" and gives the spawner the enemies' shots, three to a kind, and the pet.
void AddEnemySide(ActionSkill& spawner);

// Shots that fly across the field, alone or in formation (enemy_missiles.cpp).
Template::Recipe MissileRecipe(const EnemyAttack& attack);
Template::Recipe DragonRecipe(const EnemyAttack& attack);
// Attacks that cover an area, and show where before they strike (enemy_blasts.cpp).
Template::Recipe BreathRecipe(const EnemyAttack& attack);
Template::Recipe BeamRecipe(const EnemyAttack& attack);
Template::Recipe LaserRecipe(const EnemyAttack& attack);
Template::Recipe NovaRecipe(const EnemyAttack& attack);
// The thin line along +x that says where a beam is about to strike.
Ref<Object> BeamSight(Ref<Object> parent, Color color);

}  // namespace dusk
