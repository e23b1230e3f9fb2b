// Every attack of every kind, played in the real scene.
#include <set>

#include "engine/anim/tween.h"
#include "fighters/companions/pet_controller.h"
#include "fighters/enemy/enemy_id.h"
#include "fighters/enemy/handler_enemy.h"
#include "fighters/hero/player_view.h"
#include "fighters/shots/infor_dame_skill.h"
#include "fighters/skills/action_skill.h"
#include "services/ks_interface.h"
#include "support/battle_fixture.h"

namespace dusk {
namespace {

constexpr float kPower = 10;  // of the fixture's enemies, whose skills deal 1, 2 and 3 percent of it

class EnemyAttacksTest : public BattleTest {
 protected:
  // Starts a wave of one enemy and holds it still, so that the shots seen later can only come from
  // the skill a test asks for.
  Ref<EnemyView> Meet(int kind) {
    Begin({{1, 1000, kind}});
    const Ref<EnemyView> enemy = view->EnemiesOfWave(1).at(0);
    enemy->canMove = 0;
    // No stray shots and no gifts, and everyone has walked in.
    Destroy(enemy->pet);
    Destroy(Object::FindFirst<PetController>()->Self());
    Play(1);
    return enemy;
  }

  // The damage of each shot that appears in that time.
  std::vector<float> WatchShots(float seconds) {
    // Looks after each frame and remembers the shots already met, so each adds its damage once
    // however long it flies.
    std::vector<Ref<InforDameSkill>> seen;
    std::vector<float> damages;
    for (float time = 0; time < seconds; time += Time::kStepSeconds) {
      Frames(1);
      for (const auto shot : Object::FindAll<InforDameSkill>()) {
        if (std::ranges::count(seen, shot) > 0) continue;
        seen.push_back(shot);
        damages.push_back(shot->damage);
      }
    }
    return damages;
  }

  // What the attack costs a hero who starts at `from` and, a human moment after it shows, heads for `to`.
  float HarmDone(Ref<EnemyView> enemy, int skill, Vec2 from, Vec2 to) {
    constexpr float kReactionSeconds = 0.25f;
    const Ref<Object> hero = view->thePlayer;
    hero->SetPosition({from, 0});
    // Full health before each attack keeps one measurement from adding to the next.
    view->Health = view->MaxHealth;
    enemy->handlerEnemy->HandlerSkill(skill);
    // Some attacks announce themselves by an effect before a shot exists, so either sign starts
    // the hero's reaction. The wait ends after 200 frames if neither comes.
    const auto shows = [&] { return Object::FindFirst<InforDameSkill>() || enemy->eff_skill_boss->IsActive(); };
    for (int i = 0; i < 200 && !shows(); ++i) Frames(1);
    // The time is distance * speed_Move / 60 seconds, so a larger speed_Move makes the hero
    // slower.
    MoveTo(hero, {to, 0}, glm::distance(from, to) * view->playerView->speed_Move / 60)
        .Delay(kReactionSeconds)
        .Ease(Ease::Linear);
    Play(6);
    return view->MaxHealth - view->Health;
  }

  const Json kinds = Resources::LoadJson("enemy_kinds"), attacks = Resources::LoadJson("enemy_attacks");
};

TEST_F(EnemyAttacksTest, EachFiresItsShotsEndsAndLeavesNothingBehind) {
  for (int kind = 0; kind < kinds.Count(); ++kind) {
    const Ref<EnemyView> enemy = Meet(kind);
    KS_Interface::Current->decDameBoss = 0.5f;
    for (int skill = 0; skill < 3; ++skill) {
      SCOPED_TRACE(fmt::format("{}, skill {}", enemy->enemy.name, skill + 1));
      // One shot is the rule. The second skill fires its countAction, or the volley size of the
      // kind if that is larger, and the third fires two when the kind has an aura.
      int count = skill == 1 ? enemy->enemy.lstSkill.at(1).coreSkill.countAction : 1;
      if (skill == 1) count = std::max(count, EnemyId::VolleySize(kind));
      if (skill == 2 && EnemyId::HasAura(kind)) count = 2;

      enemy->handlerEnemy->HandlerSkill(skill);
      const std::vector<float> damages = WatchShots(4.5f);
      EXPECT_EQ(std::ssize(damages), count);
      // The third skill, for example, deals 3 * 0.01 * 10 = 0.3, halved to 0.15 by decDameBoss.
      for (const float damage : damages) EXPECT_FLOAT_EQ(damage, (skill + 1) * 0.01f * kPower * 0.5f);
      EXPECT_FALSE(enemy->isSkill || enemy->isUseSkillSpecial || enemy->eff_Hand_R->IsActive());
      Play(3);
      EXPECT_FALSE(Object::FindFirst<InforDameSkill>());
    }
  }
}

// Scattered shots and the dragon go where chance takes them, so they are left out.
TEST_F(EnemyAttacksTest, EachCanHitAHeroAndCanBeDodgedFromThatPlace) {
  const std::set<std::string> kByChance{"spray", "rain", "dragon"};
  for (int kind = 0; kind < kinds.Count(); ++kind) {
    const Ref<EnemyView> enemy = Meet(kind);
    enemy->Self()->SetPosition(view->lstPosEnemy.at(2));
    for (int skill = 0; skill < 3; ++skill) {
      const std::string name = kinds[kind]["attacks"][skill].String(), motion = attacks[name]["motion"].String();
      if (kByChance.contains(motion)) continue;
      SCOPED_TRACE(fmt::format("{}: {}", enemy->enemy.name, name));
      // A nova is met from closer to the enemy than the other attacks.
      const Vec2 stand = motion == "nova" ? Vec2(-1, 0) : Vec2(-4.6f, 0);
      EXPECT_GT(HarmDone(enemy, skill, stand, stand), 0);
      if (motion == "aimed" && attacks[name].Has("repeats")) continue;  // each repeat asks for a step of its own
      // Steps from the standing place, each tried against a fresh attack until one costs nothing.
      // A single way out is enough, so the order affects only how long the test runs.
      const Vec2 ways[] = {{0, -3.5f}, {0, 3.5f}, {0, 2}, {0, -2}, {0, -1}, {-1.5f, 0}, {-5, 0}};
      EXPECT_TRUE(std::ranges::any_of(ways, [&](Vec2 way) { return HarmDone(enemy, skill, stand, stand + way) == 0; }));
    }
  }
}

TEST_F(EnemyAttacksTest, AVolleyOutlastsItsCaster) {
  Begin({{1, 100, EnemyId::kAshfallMoth}, {1, 100}});
  view->EnemiesOfWave(1).at(0)->handlerEnemy->HandleEvent("attack_2");
  // Comes before any frame is watched, and equals the health the moth was given. All six shots
  // must still appear, each with the second skill's 2 * 0.01 * 10 = 0.2.
  Hit(100);
  EXPECT_EQ(WatchShots(3), std::vector<float>(6, 2 * 0.01f * kPower));
}

TEST_F(EnemyAttacksTest, AShotFromStraightAboveTheHeroStaysFiniteAndEnds) {
  const Ref<EnemyView> enemy = Meet(0);
  for (int index = 0; index < std::ssize(view->actionSkill->lstSkillEnemy1); ++index) {
    // Straight above means no horizontal distance. Dividing by it gives infinity or NaN, which
    // would spread into the position, and isfinite catches both.
    view->actionSkill->ActionSkillBoss(index, view->thePlayer->Position() + Vec3(0, 4, 0), 3, enemy);
  }
  // A little over 3 seconds at 60 frames each, by which time the shots must be gone.
  for (int frame = 0; frame < 190; ++frame) {
    Frames(1);
    for (const auto shot : Object::FindAll<InforDameSkill>()) {
      ASSERT_TRUE(std::isfinite(glm::length(shot->Self()->Position()))) << shot->Self()->name;
    }
  }
  EXPECT_FALSE(Object::FindFirst<InforDameSkill>());
}

}  // namespace
}  // namespace dusk
