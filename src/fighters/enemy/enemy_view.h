// One enemy on the battle field. It lets its AI run while the fight does, turns a tap on it into the hero's melee
// attack, takes the hero's hits out of its own and its wave's health, and dies.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/scene/notifications.h"
#include "engine/scene/template.h"
#include "profile/records/enemy.h"

namespace dusk {

class AIStates;
class CameraShake;
class CapsuleCollider;
class ConfigManager;
class EnemyHealth;
class GameManager;
class GameView;
class HandlerEnemy;
class RandomByWeight;
class Skeleton;

class EnemyView : public NotificationReceiver {
 public:
  enum Animation : int { kIdle, kIdleAfterSkill, kMoveUp, kMoveDown, kSkill1, kCharge, kSkill2, kSkill3 };

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnContact(const Contact& contact) override;
  void OnPointerPress() override;

  void ChangeAnimation(int idAnim, bool isLoop);
  void ActiveEffHand(bool isActive);
  // Makes it solid; an enemy of the first wave also walks in.
  void MoveStart();
  // Glides to slot `i` of the field.
  void Move(int i);
  // Draws one of its skills by weight and starts it.
  void SetAttack();
  void TakeDamage(float damage, Vec2 point, bool isSpecial, bool isAtkMelee, bool is_Skill2, bool isSpecial3);
  // Health won back counts in the wave's pool as lost health does, up to the enemy's starting health.
  void RegainHealth(float amount);
  // Sets its timers back to where a new enemy's stand.
  Routine ResetAfterHit(float seconds);
  Routine IEDestroyEffHit(Ref<Object> effect);

  // Set by the template.
  Ref<Object> posCenterHand, posHandSkill;  // Launch anchors. The first one's two children are charge effects.
  Ref<Object> eff_Hand_L, eff_Hand_R;
  Ref<Object> eff_skill_boss;  // A boss's aura, and the second launch point of a pair.
  Ref<Object> pos_Pet;
  Ref<Object> hand_Tut;
  Ref<EnemyHealth> myHealth;

  Ref<GameView> gameView;
  Ref<GameManager> gameManager;
  Ref<ConfigManager> configManager;
  Ref<CameraShake> camShake;
  Ref<RandomByWeight> randombyWeight;
  Ref<CapsuleCollider> _coll;
  Ref<Skeleton> skeleton;
  Ref<HandlerEnemy> handlerEnemy;
  Ref<AIStates> aiStates;
  std::vector<Template> lstEffHit;

  // Set by the level's builder.
  Enemy enemy;
  Ref<Object> pet;
  int ID = 0, indexInList = 0;
  int canMove = 0, Wave = 0, indexPosFirst = 0;
  int PercentSkill1 = 0, PercentSkill2 = 0, PercentSkill3 = 0;
  std::string percentSkill, Dame;
  float normalRate = 0, attackRate = 0;
  float heath = 0, healthDefault = 0;
  float Mana = 0;  // Its power.

  std::string nameAnimation;
  bool isSkill = false;            // It chooses no other skill.
  bool isUseSkillSpecial = false;  // A long skill: it does not move either.
  bool isHitSpecial = false;       // Stunned.
  int indexPosChange = 0;          // The slot it last moved to.
  float TimetoChange = 0.09f;      // Seconds of travel per unit.
  float nextMove = kFirstMoveSeconds;
  float dame = 0;        // Of the last hit taken.
  double timedelay = 0;  // Taps are ignored until this game time.
  float timeRateClick = 0.5f;
  Vec3 posSkillSpecialHeroes{0, 0, 0};

 private:
  static constexpr float kFirstMoveSeconds = 0.5f;

  void LoseHealth(float damage);
  void SettleWave(bool isSpecial);
  void Die(Vec2 point);
  Routine Stun(Ref<Object> shot);
  void ShowWhitePanel(bool isShown);

  bool isDead_ = false;
  bool holdsWhitePanel_ = false;
};

}  // namespace dusk
