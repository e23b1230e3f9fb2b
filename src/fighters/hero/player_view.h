// The hero on the battle field. It follows the player's finger, takes hits, collects pick-ups, dies and is revived.
// Its actions are carried out by the `HandlerPlayer` beside it; its health and ki are kept by `GameView`.
#pragma once

#include <string>

#include "engine/scene/notifications.h"
#include "engine/scene/object.h"

namespace dusk {

class ActionSkill;
class CameraShake;
class Collider;
class GameView;
class HandlerPlayer;
class Skeleton;
class SkeletonGhost;

enum class HeroAnimation {
  Idle1,
  Idle2,
  MoveUp,
  MoveDown,
  Special1,
  ChargeSpecial1,
  Single,
  Multi,
  Melee1,
  Melee2,
  Melee3,
  Transform,
  Block,
  ChargeSpecial2,
  Special2,
  Final,
  ChargeFinal,
};

class PlayerView : public NotificationReceiver {
 public:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnContact(const Contact& contact) override;

  // `index` is a `BattleAction`.
  void ActionSkill(int index);
  void Block(int stt);
  void ChangeAnimation(HeroAnimation idAnim, bool isLoop);
  void ControllerEff(bool handL, bool handR, bool vanNC, bool light);
  void ControlCollision(bool handL, bool handR, bool legL, bool legR);
  // Ends whatever action runs: the hero is idle, free to act and can be hit.
  void ReturnToIdle();
  // Jumps back to where the melee dash began, or home when that was in the enemies' half.
  void ReturnFromMelee();
  // The fan angle of special 1, in degrees.
  int AngleSkill() const;

  void TakeDamage(float dame, Vec2 point, bool isSpecial);
  void RebornHero();
  // Opens the bubble, or starts its count anew.
  void OpenShield(float seconds);
  // Rolls the teammate's chance of opening the bubble.
  bool CheckOpenShieldPet();

  // Set by the template.
  unsigned masklayer = ~0u;
  float speed_Move = 4;  // The hero walks 60 / speed_Move units a second.
  Ref<Object> obj_Tutorial;
  Ref<SkeletonGhost> skeletonGhost;
  Ref<HandlerPlayer> handlerPlayer;
  Ref<Collider> capsulecoll;
  Ref<Object> posPet, posCenterHand, posHandSkill, posSkillKi, posSkillFinal;
  Ref<Object> eff_VanNC, eff_TuSkill, eff_HandL, eff_HandR, eff_lighting;
  Ref<Object> eff_khienbaove;  // The shield bubble.
  Ref<Object> coll_HandL, coll_HandR, coll_LegL, collLegR;

  Ref<Skeleton> skeletonAnimation;
  Ref<GameView> gameView;
  Ref<dusk::ActionSkill> actionSkill;
  Ref<CameraShake> camShake;

  std::string nameAnimation;
  bool isSpecialSkill = false, isTransform = false, isNormalSkill = false, isAttackMelee = false, isFinalSkill = false;
  bool isShield = false;
  int levelTransform = 0;
  Ref<Object> skill;         // The newest shot of a burst.
  Vec3 posCurrent{0, 0, 0};  // Where the last melee dash began.

  bool isMoving = false;
  Vec3 endPoint{0, 0, 0};
  // Touches right of `WallR`, or below `WallBottom` and right of `WallXMin`, are meant for enemies and buttons.
  float WallR = 0, WallBottom = 0, WallXMin = 0;
  int indexTouch = 0;
  Ray ray;

 private:
  // Steering (player_view_steering.cpp).
  bool ChooseTouch();
  void AimAtTouch();
  bool Walk();
  void Steer();
  void Lean(float rise);

  // Contacts (player_view_contacts.cpp).
  void TakeShot(Ref<Object> shot, Vec2 point);
  void Collect(Ref<Object> item, Vec2 point);
  void CollectCoins();
  void Die(Vec2 point);
  bool IsOutOfPlay() const;

  float climb_ = 0;  // Units a step, smoothed.
};

}  // namespace dusk
