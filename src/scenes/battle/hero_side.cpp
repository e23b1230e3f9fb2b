// The hero's side of a fight: the skill spawner with its templates, the heroes, the teammates and the gift pet.
#include "core/random/random_by_weight.h"
#include "fighters/companions/pet_controller.h"
#include "fighters/skills/action_skill.h"
#include "fighters/skills/type_skill.h"
#include "match/game_view.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/templates/hero_templates.h"
#include "widgets/kit.h"

namespace dusk {
namespace {

void AddGiftPet(Ref<Object> screens) {
  // The group has no size of its own, and its children are placed around its origin. It starts at
  // the controller's away height, so the pet waits there until it is moved.
  const auto root = kit::Group(screens, 0, 0).Named("PetController").Top(230, -PetController::kAwayY);
  // First in the layer, so that the pages drawn on the same layer lie over the pet.
  root.Self()->SetSiblingIndex(0);
  const auto pet = root.Add<PetController>();
  pet->skeleGraphics = kit::Figure(root, "friends/gift_pet", 1.5f).Mirror();
  pet->handPos = kit::Group(root, 0, 0).At(-60, -15).Self();
  pet->rd = root.Add<RandomByWeight>();
  pet->lstItem = GiftTemplates();
}

}  // namespace

void AddHeroSide(const BattleScene& scene) {
  GameView& view = *scene.view;
  const auto skills = Object::Create("Skills");
  view.typesSkill = skills->Add<TypeSkill>();
  view.actionSkill = skills->Add<ActionSkill>();
  // Both skill components need the view, and it is set before the fill functions receive the
  // spawner.
  view.typesSkill->gameView = view.actionSkill->gameView = scene.view;
  // The templates are entered in the spawner itself, so the component above has to exist by now.
  FillHeroSkills(*view.actionSkill);
  FillHeroEffects(*view.actionSkill);
  view.lstHeroes_Pre = HeroTemplates();
  view.lstPets = TeammateTemplates();
  AddGiftPet(scene.screens);
}

}  // namespace dusk
