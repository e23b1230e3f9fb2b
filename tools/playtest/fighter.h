// A competent player in a match. It sees what is on the field and acts only with fingers and keys: one finger steers
// the hero out of harm's way and into line with an enemy, and the other presses buttons and taps enemies.
#pragma once

#include "engine/math.h"
#include "engine/scene/ref.h"
#include "playtest/threats.h"

namespace dusk {
class ButtonManager;
class ButtonSkillBase;
class EnemyView;
class GameView;
}  // namespace dusk

namespace dusk::playtest {

class Session;

// What the player makes use of. Dodging, transforming and the free bean belong to every style but `Idle`.
enum class FightStyle { Everything, Melee, Skills, Idle };

struct Manner {
  FightStyle style = FightStyle::Everything;
  Reflexes reflexes = kSharp;
};

class Fighter {
 public:
  Fighter(Session& session, GameView& view, Manner manner)
      : session_(session), view_(view), style_(manner.style), reflexes_(manner.reflexes), threats_(manner.reflexes) {}

  // Looks, acts and plays a few frames.
  void TakeTurn();
  void LetGo();

 private:
  Ref<EnemyView> Target() const;
  float Danger(Vec2 goal) const;
  Vec2 BestPlace(Ref<EnemyView> target) const;
  void Steer(Vec2 goal);
  const ButtonManager& Bar() const;
  bool CanPay(Ref<ButtonSkillBase> button) const;
  bool DoShotsTell() const;
  bool DaresMelee() const;
  bool IsLull() const;
  bool HasOpening(const EnemyView& target) const;
  void Attack(const EnemyView& target);
  bool UseSpecial(const EnemyView& target);
  void Shoot();
  void Strike(const EnemyView& target);
  void FollowGuide();

  Session& session_;
  GameView& view_;
  FightStyle style_;
  Reflexes reflexes_;
  Threats threats_;
  bool isSteering_ = false;
  Vec2 finger_{0, 0};
  int shotsFired_ = 0;
};

}  // namespace dusk::playtest
