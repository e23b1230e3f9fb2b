/*
 * Turns the JSON tables of enemy kinds and attacks into templates. AddEnemySide registers one
 * template for each kind and appends its three shots to the spawner's list, so the shot for a kind
 * and skill sits at id * 3 + skill; the pet's shot comes last. ShotTemplate chooses a recipe by
 * the attack's motion. BuildEnemy and BuildPet run later, when an object is made, and attach the
 * figure first because the glows and other parts follow its bones.
 */
#include "scenes/templates/enemy_cast.h"

#include <array>
#include <map>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/data/resources.h"
#include "engine/ui/image.h"
#include "fighters/enemy/ai_states.h"
#include "fighters/enemy/enemy_id.h"
#include "fighters/enemy/enemy_view.h"
#include "fighters/enemy/handler_enemy.h"
#include "fighters/enemy/pet_action.h"
#include "fighters/hit_flash.h"
#include "fighters/shots/infor_dame_skill.h"
#include "fighters/skills/action_skill.h"
#include "fighters/tags.h"
#include "match/hud/enemy_health.h"
#include "scenes/shared/preload_figure.h"
#include "scenes/templates/fx.h"
#include "widgets/theme.h"

namespace dusk {
namespace {

// The order is that of a kind's "attacks" list: the first attack gets the first tag, and so on.
constexpr std::array kTagBySkill{tags::kEnemySingle, tags::kEnemyMulti, tags::kEnemySpecial};
constexpr float kThirdSkillReach = 1.48f;  // how far in front of the centre anchor most third skills start
constexpr Color kHurtTint = Color::Hex(0xff5a5a);

Vec2 PointOf(const Json& pair) { return {pair[0].Float(), pair[1].Float()}; }
// Skips the first character and reads the rest as hexadecimal: "#ff8000" becomes 0xff8000.
// std::stoul throws if no digits follow.
Color GlowOf(const Json& kind) { return Color::Hex(std::stoul(kind["glow"].String().substr(1), nullptr, 16)); }

Template ShotTemplate(std::string name, const EnemyAttack& attack) {
  const std::map<std::string, Template::Recipe (*)(const EnemyAttack&)> others{{"dragon", DragonRecipe},
                                                                               {"breath", BreathRecipe},
                                                                               {"beam", BeamRecipe},
                                                                               {"laser", LaserRecipe},
                                                                               {"nova", NovaRecipe}};
  // A motion that the table lacks makes the shot a plain missile.
  const auto other = others.find(attack.data["motion"].String());
  // It is by its name that the hero knows a shot that flies on after a hit.
  if (attack.data.Bool("pierces", false)) name += attack.tag == tags::kEnemySingle ? " skill1_Drumm" : " skill2_boss1";
  // The recipe is chosen once, here, and then runs for each shot made. Tag and component are set
  // before it runs, so that it can override them, as the laser and the nova do with the tag.
  return {name, [tag = attack.tag,
                 recipe = other == others.end() ? MissileRecipe(attack) : other->second(attack)](Ref<Object> shot) {
            shot->tag = tag;
            shot->Add<InforDameSkill>();
            recipe(shot);
          }};
}

Ref<Skeleton> AddFigure(Ref<Object> object, const std::string& rig) {
  const auto skeleton = object->Add<Skeleton>(rig);
  skeleton->startingAnimation = "idle";
  skeleton->flipX = true;
  skeleton->sortingOrder = order::kEnemy;
  PreloadFigure(object, rig);
  return skeleton;
}

// The light that gathers before an attack.
Ref<Object> Charge(Ref<Object> parent, float size, Color color) {
  const auto charge = fx::Unlit(parent, "Charge");
  fx::Light(charge, "glow", size * 1.6f, color).Throb(0.2f, 0.25f);
  fx::Shape(charge, "impact_4", size * 0.8f, fx::Pale(color)).Appear(0.5f).Spin(200);
  fx::Inrush(charge, size, color, order::kShot + 1);
  return charge;
}

// The follower ties the glow to a bone, so it moves with the hand through every animation.
Ref<Object> HandGlow(Ref<Skeleton> skeleton, std::string_view bone, float size, Color color) {
  const auto glow = Charge(skeleton->Self(), size, color);
  glow->Add<BoneFollower>(skeleton, bone);
  return glow;
}

Ref<EnemyHealth> HealthBar(Ref<Object> enemy, float height, float width) {
  constexpr float kHighestY = 3.95f;  // just below the coins and gems
  const auto bar = fx::Anchor(enemy, "HealthBar");
  // Runs on a loop, because the enemy moves. With a height of 1.5 and the enemy at y = 3, the bar
  // is lowered to 0.95 above it and stays at 3.95.
  fx::Play(bar, 1, true, [=](float) {
    bar->SetLocalPosition({0, std::min(height, kHighestY - enemy->Position().y), 0});
  });
  const auto strip = [bar](std::string_view sprite, Vec2 size, Color color) {
    const auto image = fx::Anchor(bar, "Strip")->Add<Image>(Sprite(sprite), color);
    image->Self()->SetSize(size);
    image->sortingOrder = order::kHealthBar;
    image->raycastTarget = false;
    return image;
  };
  const auto health = bar->Add<EnemyHealth>();
  strip("ui/bar_back", {width, 0.26f}, kWhite);
  // It is 0.08 smaller than the back both ways, which leaves a rim of 0.04 all round.
  health->healthBar = strip("ui/bar_fill", {width - 0.08f, 0.18f}, kit::kRose);
  health->healthBar->fill = Image::Fill::Horizontal;
  return health;
}

Ref<Object> TutorialHand(Ref<Object> enemy) {
  const auto pointer = fx::Unlit(enemy, "TutorialHand");
  fx::Shape(pointer, "ring", 1.6f, kit::kGold, order::kHealthBar).Throb(0.2f, 0.8f);
  const auto hand = fx::Anchor(pointer, "Hand");
  hand->Add<SpriteRenderer>(Sprite("ui/hand"), order::kHealthBar + 1);
  // The factor swings between 0 and 2, so the hand moves from the ring's centre out to (0.24,
  // -0.4) and back once every 0.8 seconds.
  fx::Play(hand, 0.8f, true,
           [hand](float t) { hand->SetLocalPosition(Vec3(0.12f, -0.2f, 0) * (1 + std::sin(2 * kPi * t))); });
  return pointer;
}

// The kinds' measures are those of a figure that faces right; on the field it faces left.
void BuildEnemy(Ref<Object> object, const Json& kind, int id) {
  const Color glow = GlowOf(kind);
  // A hand at (1.2, 0.4) in the data ends up at (-1.2, 0.4) on the field.
  const Vec2 body = PointOf(kind["body"]), hand = PointOf(kind["hand"]) * Vec2(-1, 1);
  // Without a centre of its own, a kind gets the point 1.48 to the right of its hand.
  const Vec2 centre = kind.Has("centre") ? PointOf(kind["centre"]) : hand + Vec2(kThirdSkillReach, 0);
  // Champions get a stronger light behind them and a wider health bar.
  const bool isChampion = EnemyId::IsRival(id) || EnemyId::HasAura(id);

  object->tag = tags::kEnemy;
  const auto skeleton = AddFigure(object, kind["rig"].String());
  fx::Body(object, layers::kEnemy, body + 0.3f);
  object->Add<HitFlash>(skeleton, kHurtTint);
  const auto view = object->Add<EnemyView>();
  object->Add<AIStates>();
  object->Add<HandlerEnemy>();

  // A dark figure needs some light behind it to stand out from the night sky.
  fx::Light(object, "glow", body.y * 1.5f, glow.WithAlpha(isChampion ? 0.55f : 0.3f), order::kAura).Throb(0.06f, 1.6f);
  view->eff_Hand_R = HandGlow(skeleton, "hand", 1.1f, glow);
  view->eff_Hand_L = HandGlow(skeleton, "hand_back", 0.5f, glow);
  view->posHandSkill = fx::Anchor(object, "posHandSkill", hand);
  view->posCenterHand = fx::Anchor(object, "posCenterHand", centre);
  // The offset undoes the anchor's own place, so both charges gather at the hand although they
  // belong to posCenterHand.
  for (const float size : {1.4f, 2.f}) Charge(view->posCenterHand, size, glow)->SetLocalPosition({hand - centre, 0});
  view->eff_skill_boss = Charge(object, 1.5f, glow);
  if (kind.Has("aura")) view->eff_skill_boss->SetLocalPosition({PointOf(kind["aura"]), 0});
  if (EnemyId::HasAura(id)) {
    // A pair is too fast to be dodged once it is fired, so the aura shows both its lines beforehand.
    for (const Vec2 mouth : {Vec2(0), centre - PointOf(kind["aura"])}) {
      const auto sight = BeamSight(view->eff_skill_boss, glow);
      sight->SetLocalPosition({mouth, 0});
      sight->SetAngle(180);
    }
  }
  view->pos_Pet = fx::Anchor(object, "pos_Pet", {-1.9f, 1.3f});
  view->myHealth = HealthBar(object, body.y * 0.5f + 0.95f, isChampion ? 2.2f : 1.5f);
  view->hand_Tut = TutorialHand(object);
}

// `shot` is an index into the spawner's lstSkillEnemy1, not a template.
void BuildPet(Ref<Object> object, int shot) {
  const auto skeleton = AddFigure(object, "enemies/pet");
  const auto pet = object->Add<PetAction>();
  pet->_timesAttack = 20;
  pet->_timeRepeatAttack = 6;
  pet->_timeDestroySkill = 4;
  pet->idSkill = shot;
  pet->str_Idle = "idle";
  pet->str_Attack = "skill_1";
  pet->posStart_Skill = fx::Anchor(object, "Mouth");
  pet->posStart_Skill->Add<BoneFollower>(skeleton, "hand");
  pet->audioSource = object->Add<AudioSource>();
  pet->audioSource->clip = AudioClip("sound/companion_shot");

  pet->anim = object->Add<Animator>();
  // The animator states hold no motion of their own: an event at time 0 starts the skeleton's
  // animation of the same name. Idle loops; the attack plays once. Both names must be set before
  // this loop.
  for (const std::string& state : {pet->str_Idle, pet->str_Attack}) {
    const auto show = [skeleton, state, loops = state == pet->str_Idle] { skeleton->SetAnimation(state, loops); };
    pet->anim->AddState(state, {.events = {{0, show}}});
  }
  // The attack animation itself sets the timing: its events release the shot and send the pet back
  // to idle.
  skeleton->OnEvent(pet, [pet](const std::string& event) {
    if (event == "attack_1") pet->StartSkill();
    if (event == "to_idle") pet->BackIdle();
  });
}

void BuildRegeneration(Ref<Object> effect) {
  fx::Light(effect, "aura_flame", 2.4f, kit::kGreen).At(0, 1).Bloom(0.6f, 1.2f, 1);
  // Positive gravity makes the motes rise.
  fx::Motes(effect, 30, 0.5f, kit::kGreen)->gravity = {0, 14};
}

}  // namespace

void AddEnemySide(ActionSkill& spawner) {
  const Json kinds = Resources::LoadJson("enemy_kinds"), attacks = Resources::LoadJson("enemy_attacks");
  const auto addShot = [&](const std::string& name, std::string_view tag, Color color) {
    spawner.lstSkillEnemy1.push_back(ShotTemplate(name, {attacks[name], tag, color}));
  };
  for (int id = 0; id < kinds.Count(); ++id) {
    // The kind is copied into the recipe, since the table is gone once this function returns. Its
    // place in the JSON is its id, so reordering the file changes which enemies count as rivals or
    // have an aura.
    const Json kind = kinds[id];
    const std::string name = kind["name"].String();
    Templates::Register("Pre_Enemy/" + name, {name, [kind, id](Ref<Object> object) { BuildEnemy(object, kind, id); }});
    for (int skill = 0; skill < std::ssize(kTagBySkill); ++skill) {
      // The glow is passed along with the attack, so kinds that share an attack still fire it in
      // their own colours.
      addShot(kind["attacks"][skill].String(), kTagBySkill[skill], GlowOf(kind));
    }
  }
  // Taken before the pet's shot is appended, so it is that shot's index: with 10 kinds the list
  // holds 30 and the pet gets 30.
  const int petShot = static_cast<int>(spawner.lstSkillEnemy1.size());
  addShot("drake_spit", tags::kEnemySingle, fx::kEmberLight);
  spawner.pet_Dragon = {"Drake", [petShot](Ref<Object> object) { BuildPet(object, petShot); }};
  spawner.eff_RegenHealth = {"Regeneration", BuildRegeneration};
}

}  // namespace dusk
