/*
 * Puts an enemy into a battle and checks how it takes hits, dies, is stunned, picks its skills,
 * regenerates and uses its pet. Touch hands a tagged shot to OnContact, where the tag decides what
 * the hit is worth. The effect is then read in several places that have to agree: the enemy's own
 * health, the shared pool HealthEnemy, the health bar and the combo count.
 */
#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "fighters/enemy/ai_states.h"
#include "fighters/enemy/enemy_id.h"
#include "fighters/enemy/handler_enemy.h"
#include "fighters/enemy/pet_action.h"
#include "fighters/hero/handler_player.h"
#include "fighters/hero/player_view.h"
#include "fighters/shots/infor_dame_skill.h"
#include "fighters/tags.h"
#include "match/hud/enemy_health.h"
#include "support/battle_fixture.h"

namespace dusk {
namespace {

class EnemyViewTest : public BattleTest {
 protected:
  // Looks the enemy up anew at each call, so after a kill it can name another one; a test that
  // needs the victim afterwards keeps its own Ref.
  Ref<EnemyView> First() { return view->EnemiesOfWave(view->WaveCurrent).at(0); }

  // Without a carried damage the shot gets no InforDameSkill, and the hit has to be worth
  // something else: a share of the hero's power or the last hit's damage.
  void Touch(Ref<EnemyView> enemy, std::string_view tag, std::optional<float> carried = {}) {
    const auto shot = Object::Create("Shot");
    shot->tag = tag;
    if (carried) shot->Add<InforDameSkill>()->damage = *carried;
    enemy->OnContact({.other = shot, .point = {0, 0}});
  }
};

TEST_F(EnemyViewTest, AHitsDamageGoesByItsTag) {
  Begin({{1, 1e6}});
  const HandlerPlayer& hero = *view->playerView->handlerPlayer;
  const float percent = view->MaxManaPL / 100;
  // The rows hit the same enemy in turn and their order matters: 12.5 is cut down to 12, and the
  // next row has to find that 12 still stored.
  const struct {
    std::string_view tag;
    std::optional<float> carried;
    float damage;
  } cases[] = {
      {tags::kHeroSingle, 30.9f, 30},
      {tags::kHeroMulti, 12.5f, 12},
      {tags::kHeroMulti, {}, 12},  // without a carrier it repeats the last hit
      {tags::kHeroSpecial1, 1, hero.dameSkillSpecial1 * percent},
      {tags::kHeroSpecial2, 1, hero.dameSkillSpecial2 * percent},
      {tags::kHeroFinal, 1, hero.dameSkillSpecial3 * percent},
      {tags::kHeroMelee, {}, hero.dameSkillMelee * percent},
      {tags::kEnemySingle, 50, 0},
  };
  for (const auto& [tag, carried, damage] : cases) {
    const float before = First()->heath;
    Touch(First(), tag, carried);
    // Near 1e6 a float moves in steps of 0.0625, so the difference of two healths needs a margin.
    EXPECT_NEAR(before - First()->heath, damage, 0.1f) << tag;
    EXPECT_EQ(view->HealthEnemy, First()->heath) << tag;
  }
  // Eight rows but a combo of seven: the enemy's own shot neither hurts nor counts.
  EXPECT_EQ(view->CountCombo(), 7);
  EXPECT_NEAR(First()->myHealth->healthBar->fillAmount, First()->heath / 1e6f, 1e-5f);
}

TEST_F(EnemyViewTest, TheDamageBoosterMakesEveryHitAFifthHarderAlsoAfterATransformation) {
  Profile().isUsingBooster2 = true;
  Begin({{1, 1e6}});
  const HandlerPlayer& hero = *view->playerView->handlerPlayer;
  // As a transformation leaves the ki.
  view->MaxManaPL = view->MaxHealth *= 2;
  // Taken after the doubling, since specials are worth a percentage of the current maximum.
  const float percent = view->MaxManaPL / 100;
  for (const auto& [tag, carried, damage] : {std::tuple{tags::kHeroSingle, 30.f, 36.f},
                                             {tags::kHeroMulti, 10.f, 12.f},
                                             {tags::kHeroSpecial1, 1.f, hero.dameSkillSpecial1 * percent * 1.2f},
                                             {tags::kHeroFinal, 1.f, hero.dameSkillSpecial3 * percent * 1.2f}}) {
    const float before = First()->heath;
    Touch(First(), tag, carried);
    EXPECT_NEAR(before - First()->heath, damage, 0.1f) << tag;
  }
}

TEST_F(EnemyViewTest, DamageBeyondTheRangeOfAnIntegerCountsInFull) {
  Begin({{1, 1e10}});
  // Both the 6e9 and the 4e9 left over exceed the 2.1e9 that a signed 32-bit integer can hold.
  Touch(First(), tags::kHeroSingle, 6e9f);
  EXPECT_FLOAT_EQ(First()->heath, 4e9f);
}

TEST_F(EnemyViewTest, ItDiesOnceAndTakesOnlyItsOwnHealthFromThePool) {
  Begin({{1, 100, EnemyId::kDrakeCaller}, {1, 500}});
  const Ref<EnemyView> victim = First();
  const Ref<Object> pet = victim->pet;
  // Both hits land before a frame has passed. The pool of 600 may lose the victim's 100 once, not
  // the 400 of a blow and nothing for the second hit.
  Touch(victim, tags::kHeroSingle, 400);
  Touch(victim, tags::kHeroSingle, 400);
  Frames(1);
  EXPECT_EQ(view->HealthEnemy, 500);
  EXPECT_EQ(view->soBoss, 1);
  EXPECT_FALSE(victim || pet || manager->isEndGame);
}

TEST_F(EnemyViewTest, APauseIgnoresHitsAndTheGuideOnlyCountsThem) {
  Begin();
  view->isChangeMap = true;
  Hit(10);
  view->isChangeMap = false;
  manager->isNewTutorial = true;
  Hit(10);
  // While the guide waits for the transformation, the hero's shots still in flight hurt nobody.
  manager->isNewTutorial = false;
  manager->isTut_Transform = true;
  Hit(10);
  // Three hits, no health lost and a combo of two: the hit during isChangeMap is the one left out.
  EXPECT_EQ(First()->heath, 1000);
  EXPECT_EQ(view->CountCombo(), 2);
}

TEST_F(EnemyViewTest, AStunHoldsItAndNeverLeavesTheScreenWhite) {
  Begin({{1, 1e6}, {1, 1e6}});
  const Ref<Object> panel = view->img_PanelWhite->Self();
  Touch(First(), tags::kHeroSpecial2);
  Play(0.2f);
  // A timer that stands still is the sign of the stun. It must hold from 0.2 to 2.2 seconds after
  // the hit and be over by 4.2.
  const float timer = First()->aiStates->_atTimer;
  Play(2);
  EXPECT_EQ(First()->aiStates->_atTimer, timer);
  Play(2);
  EXPECT_FALSE(First()->isHitSpecial || panel->IsActive());

  Touch(First(), tags::kHeroSpecial2);
  Play(0.2f);
  EXPECT_TRUE(panel->IsActive());
  // An enemy of 1e6 health cannot survive this, so it dies while the panel is up, and its death
  // has to take the panel down.
  Hit(1e6f);
  EXPECT_FALSE(panel->IsActive());
}

TEST_F(EnemyViewTest, ATapStartsTheMeleeAtMostTwiceASecond) {
  Begin();
  First()->OnPointerPress();
  EXPECT_TRUE(view->playerView->isAttackMelee);
  EXPECT_EQ(view->vt_Atkmelee, First()->Self()->Position());
  const double blockedUntil = First()->timedelay;
  // The second tap falls inside the half second of the block; an unchanged timedelay shows that it
  // started nothing.
  Play(0.3f);
  First()->OnPointerPress();
  EXPECT_EQ(First()->timedelay, blockedUntil);
}

TEST_F(EnemyViewTest, ItNeverDrawsItsOwnSlotUnlessThereIsNoOther) {
  const std::vector<Vec3> two(2), one(1);
  // A fair draw that ignored the exception would pass twenty times in a row about once in a
  // million runs.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(AIStates::random_except_list(two, 0), 1);
  EXPECT_EQ(AIStates::random_except_list(one, 0), 0);
}

TEST_F(EnemyViewTest, ItsWeightsChooseTheSkill) {
  Begin({{1, 1000, EnemyId::kRivalMorrin}});
  const Ref<EnemyView> enemy = First();
  // With these two weights at zero the draw has to fall on another skill.
  enemy->PercentSkill1 = enemy->PercentSkill2 = 0;
  enemy->SetAttack();
  EXPECT_EQ(enemy->nameAnimation, "tu_skill_4");
  Play(2);
  EXPECT_EQ(enemy->nameAnimation, "idle_2");

  // A lone skill is used although its weight is still zero.
  enemy->enemy.lstSkill.resize(1);
  enemy->SetAttack();
  Play(1.1f);
  EXPECT_EQ(enemy->nameAnimation, "skill_1");
}

TEST_F(EnemyViewTest, RegenerationWinsBackAShareOfItsHealthInItsBarAndTheWavesPoolUpToItsFullHealth) {
  Begin({{1, 1000}, {1, 1000}});
  // Regeneration takes dame as a percentage: 7 percent of 1000 is 70, so 900 becomes 970 and then
  // 1000 instead of 1040. The untouched second enemy adds its 1000 to the pool.
  First()->enemy.lstSkill[0].coreSkill.dame = 7;
  Hit(100);
  for (const float expected : {970.f, 1000.f}) {
    First()->handlerEnemy->HandleEvent("to_regenhealth");
    EXPECT_EQ(First()->heath, expected);
    EXPECT_EQ(view->HealthEnemy, 1000 + expected);
    EXPECT_NEAR(First()->myHealth->healthBar->fillAmount, expected / 1000, 1e-5f);
  }
}

TEST_F(EnemyViewTest, TheKindsThatRegenerateDoSoAfterTheirFirstSkill) {
  // A Tusker does not; a Tattershade and a Shrine Lamp do.
  const std::pair<int, bool> kCases[] = {{EnemyId::kTusker, false}, {7, true}, {13, true}};
  for (const auto& [kind, regenerates] : kCases) {
    Begin({{1, 1000, kind}});
    const Ref<EnemyView> enemy = First();
    enemy->canMove = 0;
    Hit(500);
    // Zero weights here leave the first skill as the choice.
    enemy->PercentSkill2 = enemy->PercentSkill3 = 0;
    enemy->SetAttack();
    Play(2.5f);
    EXPECT_EQ(enemy->nameAnimation, "idle") << kind;
    EXPECT_EQ(enemy->heath > 500, regenerates) << kind;
  }
}

TEST_F(EnemyViewTest, ThePetFollowsAndOpensFireAfterTenSeconds) {
  Load({{1, 1000, EnemyId::kDrakeCaller}, {1, 1000}});
  First()->canMove = 0;
  // 9.9 seconds stop just short of the pet's first shot; the 0.8 below carry the time past ten.
  Play(9.9f);
  EXPECT_EQ(First()->pet->Position(), First()->pos_Pet->Position());
  EXPECT_FALSE(Object::FindFirst<InforDameSkill>());
  Play(0.8f);
  EXPECT_FLOAT_EQ(Object::FindFirst<InforDameSkill>()->damage, 0.03f * 20);
}

}  // namespace
}  // namespace dusk
