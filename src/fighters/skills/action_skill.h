// The skill spawner. It holds the templates of all shots and effects of a fight, makes the shots and gives each its
// damage. How a shot flies and ends is up to the behaviour that its template carries.
#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace dusk {

class EnemyView;
class GameView;

// A hero's skills: the position in its "datagame" entry and, but for the last, in its template list.
enum HeroSkill : int { kSkillSpecial1, kSkillSingle, kSkillMulti, kSkillSpecial2, kSkillFinal, kSkillMelee };
// The entry of `lstSkillMorrin` that special 2 releases.
inline constexpr int kSkillSpecial2Wave = 5;

// The entries of the lists of hit effects.
enum HitOnHero : int { kHeroHitPlain, kHeroHitSpecial, kHeroHitBurst };
enum HitOnEnemy : int {
  kEnemyHitPlain,
  kEnemyHitSpecial,
  kEnemyHitDeath,
  kEnemyHitMelee,
  kEnemyHitSingleMorrin,
  kEnemyHitFinal,
  kEnemyHitSingleTarok,
};

// Oltar shares Morrin's lists of shots, hit effects and sounds; Brask shares Tarok's.
constexpr bool IsMorrinFamily(int hero) { return hero == 2 || hero == 3; }

// That percentage of an enemy's power, times the remote difficulty factor.
float EnemyDamage(int percent, float power);

class ActionSkill : public Component {
 public:
  // The hero's side (action_skill_hero.cpp): a burst of shots one after another, and a fan made at once.
  void ActionSkill1(int idHero, int index, Vec3 start, float count);
  void ActionSkillRotation(int idHero, int index, Vec3 start, float count, float angle);
  Routine IECreateObj(std::vector<Template> list, int index, float count, Vec3 start);

  // The enemies' side (action_skill_enemy.cpp): one shot that lives `seconds`, a volley from one point, and a pair.
  void ActionSkillBoss(int index, Vec3 start, float seconds, Ref<EnemyView> enemy);
  void ActionSkillBoss_Down(int index, float interval, int count, Vec3 start, Ref<EnemyView> enemy);
  void ActionSkill_BossPoints(int index, Vec3 first, Vec3 second, Ref<EnemyView> enemy);
  Routine DownSkill(int index, float interval, int count, Vec3 start, float power);
  Routine IEDestroyObject(float seconds, Ref<Object> object);

  Ref<GameView> gameView;
  Template eff_transformKid;  // The hero's revive.
  std::vector<Template> lstSkillRentarok, lstSkillMorrin;
  std::vector<Template> lstSkillEnemy1;
  Template pet_Dragon;
  Template eff_RegenHealth;
  std::vector<Template> lstEffHit_Tarok, lstEffHit_Morrin;          // By `HitOnHero`.
  std::vector<Template> lstHit_EnemyByTarok, lstHit_EnemyByMorrin;  // By `HitOnEnemy`.
  Template eff_coins;
  Template eff_dau;  // A pick-up is taken.
  Template eff_Teleport;
  Ref<Object> obj;  // The newest shot of a burst.
};

}  // namespace dusk
