// The templates of the hero's side of a fight.
#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "profile/hero.h"

namespace dusk {

class ActionSkill;

// The colour in which a hero shines.
Color HeroLight(Hero hero);
// Shots and effects are shared between heroes, and take their look from this one when they are made.
Hero FightingHero();

// By hero number, and by teammate index.
std::vector<Template> HeroTemplates();
std::vector<Template> TeammateTemplates();
// What the gift pet throws, in the order of its weights.
std::vector<Template> GiftTemplates();

Template SingleShotTemplate();
Template MultiShotTemplate();
// The lists of both hero families, and all effects that the hero's side causes.
void FillHeroSkills(ActionSkill& spawner);
void FillHeroEffects(ActionSkill& spawner);

}  // namespace dusk
