// The single and the multi shot. Each hero has a pair of its own.
#include <array>
#include <optional>

#include "engine/anim/animator.h"
#include "engine/time/random.h"
#include "fighters/shots/aimed_shots.h"
#include "fighters/shots/infor_dame_skill.h"
#include "fighters/shots/move_random_skill.h"
#include "fighters/shots/skill_collisio_control.h"
#include "fighters/shots/straight_shots.h"
#include "fighters/tags.h"
#include "scenes/templates/fx.h"
#include "scenes/templates/hero_templates.h"

namespace dusk {
namespace {

using namespace fx;

// A flash that stays at the hand as the shot leaves it.
void Muzzle(Ref<Object> shot, float size, Color light) {
  // Motes live in world space, so the flash stays where it was born while the shot flies on. A
  // rate of zero and a burst of one make it a single picture.
  const auto flash = Motes(shot, 0, size, light);
  flash->sprite = Sprite("fx/impact_8");
  flash->burst = 1;
  flash->size = size;
  flash->life = 0.14f;
  // Without speed or radius the flash sits exactly on the spot where the shot appears.
  flash->speed = flash->radius = 0;
  flash->endColor = light;
}

void Curve(Ref<Object> shot) {
  // Gentle arcs only: the shot still goes where the player has lined it up.
  constexpr std::array kArcs{0, 1, 5};
  const auto flight = shot->Add<SkillSingleNew>();
  flight->Speed = 45;
  const auto animator = shot->Add<Animator>();
  animator->defaultState = "launch";
  // The arc is drawn by an event at time 0 of the state, not while the recipe runs, so the choice
  // is made as the launch plays.
  animator->AddState("launch", {.events = {{0, [flight, kArcs] { flight->Skill(Random::Pick(kArcs)); }}}});
}

// Needs the hit circle to be on the shot already, which Shot sees to by adding it before it calls
// the style. The circle is handed over switched off.
void Seek(Ref<Object> shot) {
  const auto seeker = shot->Add<SkillNewTrack>();
  seeker->circleColl = shot->Get<CircleCollider>();
  seeker->circleColl->SetEnabled(false);
}

void FoxComet(Ref<Object> shot, Color light) {
  ShotBody(shot, "comet", 2.3f, light);
  Trail(shot, 0.8f, 0.12f, light);
  Curve(shot);
}

void FoxFire(Ref<Object> shot, Color light) {
  // Only the outlined shape spins, with its rim and heat; glow, core and trail are separate
  // children of the shot. One turn takes 0.4 seconds.
  ShotBody(shot, "orb", 1.15f, light).Spin(-900);
  Trail(shot, 0.8f, 0.16f, light);
  Seek(shot);
}

void DreamDragon(Ref<Object> shot, Color light) {
  Trail(shot, 1.5f, 0.3f, light);
  Trail(shot, 0.5f, 0.24f, kWhite);
  Light(shot, "glow", 2.6f, light.WithAlpha(0.7f));
  const Ref<Object> head = Outlined(shot, "dragon_head", 1.8f, light);
  const auto dragon = shot->Add<DragonSingleSkill>();
  dragon->time_StartMove = 0.14f;
  dragon->time_MoveSkill = 0.5f;
  dragon->anim = shot->Add<Animator>();
  // The head lunges, and turns to where it is really going.
  const auto lunge = [head, size = head->LocalScale(), last = std::optional<Vec3>()](float t) mutable {
    // The head is at its full 1.3 times after a quarter of the state, which is 0.125 seconds.
    head->SetLocalScale(size * (1 + 0.3f * Clamp01(t * 4)));
    const Vec3 now = head->Position();
    // A still frame has no direction, so the head keeps its angle.
    if (last && *last != now) head->SetRotation(RotationZ(AngleOf(Vec2(now - *last))));
    last = now;
  };
  // The state goes by the name that DragonSingleSkill itself declares, and lasts as long as
  // time_MoveSkill above; change the two times together.
  dragon->anim->AddState(std::string(DragonSingleSkill::kStrikeState), {.seconds = 0.5f, .sample = lunge});
}

// The shared body of two multi shots, which differ only in their sprite.
void Scatter(Ref<Object> shot, std::string_view sprite, Color light) {
  Light(shot, "glow", 2.2f, light.WithAlpha(0.7f));
  Outlined(shot, sprite, 1.8f, light);
  Trail(shot, 0.6f, 0.14f, Pale(light, 0.35f));
  shot->Add<MoveRandomSkill>();
}

void OwlFeather(Ref<Object> shot, Color light) { Scatter(shot, "feather", light); }

void JadeShard(Ref<Object> shot, Color light) { Scatter(shot, "shard", light); }

void JadeBoulder(Ref<Object> shot, Color light) {
  Light(shot, "glow", 3, light.WithAlpha(0.7f));
  Outlined(shot, "meteor", 2.8f, light).Throb(0.05f, 0.1f);
  Trail(shot, 1.3f, 0.18f, light);
  const auto flight = shot->Add<WaveLinearShot>();
  flight->isPlayer = flight->obj_NeedDestroy = true;
  flight->MoveSpeed = 22;
}

void GaleBlade(Ref<Object> shot, Color light) {
  Light(shot, "glow", 2.6f, light.WithAlpha(0.7f));
  // Set behind the crescent, so it reads as the blade's wake.
  Shape(shot, "slash", 1.5f, light).At(-0.45f, 0);
  Outlined(shot, "crescent", 1.15f, Pale(light, 0.3f));
  Trail(shot, 1.2f, 0.1f, light.WithAlpha(0.7f));
  Curve(shot);
}

void WindWheel(Ref<Object> shot, Color light) {
  ShotBody(shot, "star", 1.4f, light).Spin(-1100);
  Trail(shot, 0.7f, 0.16f, light);
  Seek(shot);
}

// Both members have the same type, so a pointer to member can say which of the two a template
// uses.
struct ShotPair {
  void (*single)(Ref<Object>, Color);
  void (*multi)(Ref<Object>, Color);
};

// From Tarok on.
constexpr std::array<ShotPair, kPlayableHeroCount> kShots{{
    {FoxComet, FoxFire},
    {DreamDragon, OwlFeather},
    {JadeBoulder, JadeShard},
    {GaleBlade, WindWheel},
}};

// Makes one template for all heroes: the style is looked up at each spawn, so a change of hero
// needs no new template. `tag` is captured as a view and must refer to text that outlives the
// template.
Template Shot(std::string name, std::string_view tag, CollisionRole role,
              void (*ShotPair::*style)(Ref<Object>, Color)) {
  return {std::move(name), [=](Ref<Object> shot) {
            // The hero's number less one is the row in kShots, so Tarok must count as 1 and the
            // rows must keep the order of the heroes. A number outside the table makes `at` throw.
            const Hero hero = FightingHero();
            const Color light = HeroLight(hero);
            // Comes before the style, because Seek fetches this circle from the shot.
            HitCircle(shot, tag, role, 0.5f);
            shot->Add<InforDameSkill>()->isForPlayer = true;
            if (tag == tags::kHeroSingle) shot->Add<SkillCollisioControl>()->isPooling = true;
            Muzzle(shot, 1.7f, light);
            Motes(shot, 26, 0.35f, light);
            (kShots.at(static_cast<std::size_t>(hero) - 1).*style)(shot, light);
          }};
}

}  // namespace

Template SingleShotTemplate() {
  return Shot("SingleShot", tags::kHeroSingle, layers::kClashingHeroShot, &ShotPair::single);
}

Template MultiShotTemplate() { return Shot("MultiShot", tags::kHeroMulti, layers::kHeroShot, &ShotPair::multi); }

}  // namespace dusk
