/*
 * Tests the hero as the player handles him: following a finger, being hit, collecting items,
 * standing in the bubble and coming back from death. Touches go in as screen positions converted
 * from points of the world. Shots and items are mostly put right on the hero, and a few frames let
 * the contact happen. The outcome is read from Health, Mana and the profile's gold, and from
 * whether the placed object still exists.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "fighters/tags.h"
#include "match/buttons/button_manager.h"
#include "support/hero_fixture.h"

namespace dusk {
namespace {

class HeroFighter : public HeroTest {
 protected:
  // Where the hero is after fingers have rested on those points of the world.
  Vec2 Steer(const std::vector<Vec2>& points, float seconds = 1) {
    const auto push = [&](InputEvent::Kind kind) {
      for (int i = 0; i < std::ssize(points); ++i) {
        // The index is also the finger's number, so the order of the points is the order in which
        // the fingers go down.
        Input::Get().Push({.kind = kind, .finger = i, .position = view->cam->WorldToScreenPoint({points[i], 0})});
      }
    };
    push(InputEvent::Kind::PointerDown);
    Play(seconds);
    push(InputEvent::Kind::PointerUp);
    // Time without a finger, in which the hero must not fly on towards the point.
    Play(0.5f);
    return Vec2(hero->Self()->Position());
  }
};

TEST_F(HeroFighter, FollowsTheRightFingerInsideItsBox) {
  const Vec2 stays{kHeroPlace}, field{-6, 1}, other{-2, 2}, rightStrip{3, 1}, lowerStrip{-1, -2.5f};
  // Of two fingers in the field the later one leads, and one on the right strip is passed over
  // whether it comes first or second. A first finger on the lower strip keeps him from following
  // the next one, yet at the same height further left, at x = -5, a finger is followed.
  const std::pair<std::vector<Vec2>, Vec2> kCases[] = {
      {{field}, field},
      {{field, other}, other},
      {{rightStrip, field}, field},
      {{field, rightStrip}, field},
      {{lowerStrip, field}, stays},
      {{{-5, -2.5f}}, {-5, -2.5f}},
      {{{0, 4}}, {0, 3.6f}},  // as far from the origin as the hero's place, and above the box
  };
  for (const auto& [fingers, place] : kCases) {
    BeginAs(1);
    EXPECT_LT(glm::distance(Steer(fingers, 2), place), 0.05f) << place.x << ", " << place.y;
  }
  BeginAs(1);
  EXPECT_LT(Steer({{1, 0}}, 0.1f).x, -1.5f) << "it stops when the finger lifts";
}

TEST_F(HeroFighter, LeansTheWayItFliesThroughASharpTurn) {
  BeginAs(1);
  const auto point = [&](InputEvent::Kind kind, float y) {
    Input::Get().Push({.kind = kind, .position = view->cam->WorldToScreenPoint({kHeroPlace.x, y, 0})});
    Play(0.15f);
    return hero->nameAnimation;
  };
  EXPECT_EQ(point(InputEvent::Kind::PointerDown, 3.5f), "move_up");
  // The finger slides down without lifting, so the turn comes in the middle of the flight.
  EXPECT_EQ(point(InputEvent::Kind::PointerMove, -1.5f), "move_down");
}

TEST_F(HeroFighter, ShotsHurtAndEndByTheirKind) {
  struct Case {
    std::string_view tag;
    std::string name;
    float damage;
    bool fliesOn;
  };
  BeginAs(1);
  view->EN_dameSkill2 = 300;  // of the enemy's power, 10
  // Tag and name decide together: with skill1_nerra in its name a kEnemySingle shot flies on, but
  // a kEnemyMulti one ends. For cinder2_tarokboss the carried 50 gives way to 300 percent of 10,
  // which is 30.
  for (const Case& test :
       {Case{tags::kEnemySingle, "bolt", 50, false}, Case{tags::kEnemySingle, "a skill1_nerra", 50, true},
        Case{tags::kEnemyMulti, "skill1_nerra", 50, false}, Case{tags::kEnemySpecial, "beam", 50, true},
        Case{tags::kEnemyMulti, "cinder2_tarokboss", 30, true}, Case{tags::kEnemyCarrier1, "rig", 0, true}}) {
    const float health = view->Health;
    const auto shot = EnemyShot(test.tag, 50, kHeroPlace, test.name);
    Frames(3);
    EXPECT_NEAR(health - view->Health, test.damage, 0.01f) << test.name;
    EXPECT_EQ(static_cast<bool>(shot), test.fliesOn) << test.name;
  }

  // The damage is given to the carrier, which hangs away from the hero, while its child touches
  // him. The hit has to find the damage in the parent, and it ends the parent too.
  const auto carrier = EnemyShot(tags::kEnemyCarrier1, view->Health, {0, 4, 0});
  Place(tags::kEnemySingle, layers::kEnemyShot, kHeroPlace)->SetParent(carrier, true);
  Frames(3);
  EXPECT_FALSE(carrier);
  EXPECT_TRUE(manager->isEndGame);
  EXPECT_FALSE(hero->Self()->IsActive());
}

TEST_F(HeroFighter, PickUpsTakeEffectOnlyWhileTheFightRuns) {
  BeginAs(1);
  Profile().LevelCurrent = 10;
  const int gold = Profile().Gold;
  const auto collect = [&](std::string_view tag) {
    // Starting both bars at 1 makes a refill visible and shows which bar it reached.
    view->Health = view->Mana = 1;
    const auto item = Place(tag, layers::kPickUp, kHeroPlace);
    Frames(2);
    return std::tuple(!item, view->Health == view->MaxHealth, view->Mana == view->MaxManaPL);
  };
  EXPECT_EQ(collect(tags::kItemHealth), std::tuple(true, true, false));
  EXPECT_EQ(collect(tags::kItemMana), std::tuple(true, false, true));
  EXPECT_EQ(collect(tags::kItemAll), std::tuple(true, true, true));
  EXPECT_EQ(collect(tags::kItemCoin), std::tuple(true, false, false));
  // The gold is compared across all four items, so the other three must have added none.
  EXPECT_EQ(Profile().Gold, gold + 60);
  view->isChangeMap = true;
  EXPECT_EQ(collect(tags::kItemAll), std::tuple(false, false, false));
}

TEST_F(HeroFighter, TheBubbleStopsShotsForItsLatestLength) {
  BeginAs(1);
  hero->OpenShield(3);
  Play(2);
  // One second of the first bubble is left here, and its end must not close the new one. After
  // 14.8 seconds the new one still stops a kEnemySpecial shot, a kind that flies on through an
  // uncovered hero; by about 15.1 it is gone.
  Place(tags::kItemShield, layers::kPickUp, kHeroPlace);
  Play(14.8f);
  const auto shot = EnemyShot(tags::kEnemySpecial, 50);
  Frames(2);
  EXPECT_FALSE(shot);
  EXPECT_EQ(view->Health, view->MaxHealth);
  Play(0.3f);
  EXPECT_FALSE(hero->isShield);

  for (const auto& [seconds, openings] : {std::pair(2, 0), std::pair(3, 10), std::pair(5, 30)}) {
    view->timeShowShieldPet = seconds;
    int opened = 0;
    for (int i = 0; i < 10100; ++i) opened += hero->CheckOpenShieldPet();
    // The expected rates are 10 and 30 openings in 101 calls, so 10100 calls give 1000 and 3000,
    // with a tenth as margin. For 2 seconds the margin is zero: not one opening is allowed.
    EXPECT_NEAR(opened, openings * 100, openings * 10);
  }
}

TEST_F(HeroFighter, ARevivedHeroCanMoveActAndBeHitWhateverItsDeathCutShort) {
  for (const int id : {1, 2}) {
    for (int action = kActionSpecial1; action <= kActionFinal; ++action) {
      SCOPED_TRACE(fmt::format("hero {}, action {}", id, action));
      // With two levels owned, the button still has a level to offer even when the action cut
      // short was the first transformation.
      BeginAs(id, 2);
      hero->ActionSkill(action);
      Frames(5);
      hero->TakeDamage(1e9f, {0, 0}, false);
      Play(2.5f);
      manager->RebornHero();
      Play(5);
      EXPECT_LT(hero->Self()->Position().x, 0);
      EXPECT_TRUE(manager->buttonManager->btn_Transform->isActived);
      EXPECT_FALSE(Object::Find("FallingSun") || Object::Find("Eclipse"));
      EXPECT_LT(glm::distance(Steer({Vec2(-6, 1)}), Vec2(-6, 1)), 0.2f);
      // A collider left off or a bubble left on would keep this shot from hurting him.
      EnemyShot(tags::kEnemySingle, 5, hero->Self()->Position());
      Frames(2);
      EXPECT_LT(view->Health, view->MaxHealth);
      hero->ActionSkill(kActionMelee);
      EXPECT_TRUE(hero->isAttackMelee);
    }
  }
}

}  // namespace
}  // namespace dusk
