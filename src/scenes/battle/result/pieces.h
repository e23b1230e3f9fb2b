// What the screens at the end of a match are built from, beyond the kit.
#pragma once

#include <string_view>

#include "scenes/battle/battle_scene.h"
#include "widgets/kit.h"

namespace dusk {

class Animator;
class FormEndGame;

// The hero of this match, in the best transformation that the player owns.
kit::Widget<Skeleton> HeroOfMatch(Ref<Object> parent, float scale, const std::string& animation);
// A burst from the middle and then a slow fall from the top, each time `parent` is shown.
void ConfettiShower(Ref<Object> parent);

// Gives the object a state in which it springs up from nothing, and keeps it at nothing until that is played.
Ref<Animator> SpringsUp(Ref<Object> object, std::string_view state);

// Parts of the result screen.
void BuildPayoutPanel(Ref<Object> root, Ref<FormEndGame> form, Ref<GameManager> manager);
void BuildBonusOffer(Ref<Object> root, Ref<FormEndGame> form, Ref<GameManager> manager);
void BuildBonusReceipt(Ref<Object> root, Ref<FormEndGame> form);

}  // namespace dusk
