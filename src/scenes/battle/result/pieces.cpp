/*
 * Builds pieces that the end-of-match screens share: the player's hero, a confetti shower and a
 * spring-up animation state. Each attaches to the object it is given, and the hero's look is read
 * from the profile on showing, not on building.
 */
#include "scenes/battle/result/pieces.h"

#include "engine/anim/animator.h"
#include "engine/render/particle_system.h"
#include "profile/config_manager.h"
#include "scenes/shared/heroes/hero_looks.h"
#include "scenes/shared/hooks.h"
#include "scenes/shared/rewards/celebration.h"

namespace dusk {
namespace {

using namespace kit;

constexpr float kSpringSeconds = 0.3f;

}  // namespace

Widget<Skeleton> HeroOfMatch(Ref<Object> parent, float scale, const std::string& animation) {
  const auto figure = Figure(parent, LooksOf(Hero::Tarok).Rig(), scale, {}, animation);
  WhenShown(figure, [skeleton = figure.Main()] {
    const ConfigManager& profile = *ConfigManager::instance;
    // IndexHero counts from 1 and the table from 0, so 2 picks entry 1. The clamp keeps a stored
    // 0, or a number past the last hero, inside the table. The rig goes first because the skin is
    // chosen by name within it.
    skeleton->SetRig(kHeroLooks[std::clamp<int>(profile.IndexHero, 1, kPlayableHeroCount) - 1].Rig());
    skeleton->SetSkin("asc_" + std::to_string(profile.LvChar.Get()));
  });
  return figure;
}

void ConfettiShower(Ref<Object> parent) {
  for (const float x : {-560.f, 0.f, 560.f}) Confetti(parent).At(x, 120);
  const auto fall = Confetti(parent).Top(0, -30).Self()->Get<ParticleSystem>();
  fall->burst = 0;
  fall->rate = 7;
  fall->area = {2300, 0};
  fall->radius = 0;
  fall->speed = {0, 300};
  fall->gravity = {0, -520};
  fall->life = 7;
}

Ref<Animator> SpringsUp(Ref<Object> object, std::string_view state) {
  const auto animator = object->Add<Animator>();
  const auto spring = [object](float t) { object->SetLocalScale(Eased(Ease::OutBack, t)); };
  animator->AddState(std::string(state), {.seconds = kSpringSeconds, .sample = spring});
  object->SetLocalScale(0);
  return animator;
}

}  // namespace dusk
