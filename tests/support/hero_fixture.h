// A running match with a chosen hero, against one enemy that stands still in front of it and outlasts any test.
#pragma once

#include "fighters/hero/handler_player.h"
#include "fighters/hero/player_view.h"
#include "fighters/layers.h"
#include "fighters/shots/infor_dame_skill.h"
#include "scenes/templates/fx.h"
#include "support/battle_fixture.h"

namespace dusk {

class HeroTest : public BattleTest {
 protected:
  static constexpr Vec3 kHeroPlace{-4, 0, 0}, kFoePlace{5, 0, 0};
  static constexpr float kFoeHealth = 1e6f;

  void BeginAs(int heroId, int transformations = 0) {
    Profile().IndexHero = heroId;
    Profile().LvChar = transformations;
    Begin({{1, kFoeHealth}});
    hero = view->playerView;
    foe = view->EnemiesOfWave(1).at(0);
    foe->canMove = 0;
    Play(1);
    foe->Self()->SetPosition(view->vt_Atkmelee = kFoePlace);
    hero->Self()->SetPosition(kHeroPlace);
  }

  bool IsBusy() const {
    return hero->isAttackMelee || hero->isNormalSkill || hero->isSpecialSkill || hero->isFinalSkill ||
           hero->isTransform;
  }

  // Something that rests at a point until it is touched.
  static Ref<Object> Place(std::string_view tag, CollisionRole role, Vec3 point, std::string name = "Thing") {
    const auto thing = Object::Create(std::move(name));
    thing->SetPosition(point);
    fx::HitCircle(thing, tag, role, 0.5f);
    return thing;
  }

  static Ref<Object> EnemyShot(std::string_view tag, float damage, Vec3 point = kHeroPlace, std::string name = "Shot") {
    const auto shot = Place(tag, layers::kEnemyShot, point, std::move(name));
    shot->Add<InforDameSkill>()->damage = damage;
    return shot;
  }

  Ref<PlayerView> hero;
  Ref<EnemyView> foe;
};

}  // namespace dusk
