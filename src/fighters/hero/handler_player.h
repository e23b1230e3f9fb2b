// Carries out the hero's seven actions. An action checks that the hero is free, charges ki and starts an animation;
// the events of that animation then launch the shots and end the action.
#pragma once

#include <string_view>

#include "engine/scene/notifications.h"
#include "engine/scene/object.h"

namespace dusk {

class GameManager;
class GameView;
class PlayerView;
struct CoreSkill;
enum class HeroAnimation;

class HandlerPlayer : public NotificationReceiver {
 public:
  void Awake() override;
  void Start() override;

  // `index` is a `BattleAction`.
  void HandlerSkill(int index);
  void HandleEvent(std::string_view event);
  void HandlerBlockStates(int stt);
  // The ki without which an action is refused; 0 for a free one.
  float KiNeeded(int action) const;
  void DecreaseMana(float mana);
  // Tidies up after an action that a death cut short.
  void AbandonAction();

  // The power to which the shots' growth is raised at the current transformation level.
  int GetPow(int _idHero) const;
  // By how much the transformation to the current level multiplies health and ki.
  double GetManaTransform() const;
  // The damage of one shot at that power.
  float SingleDamage(int power) const;
  float MultiDamage(int power) const;
  // That percentage of the hero's maximum ki.
  float ShareOfKi(float percent) const;

  // `index` counts from 1.
  void HandlerSoundSkill(int idHero, int index);
  void HandlerSoundTu(int idHero, int index);

  Ref<GameView> gameView;
  Ref<PlayerView> playerView;
  Ref<GameManager> _gameManager;

  float dameSkillMuti = 0, dameSkillSingle = 0;
  // Percentages of the maximum ki.
  float dameSkillSpecial1 = 0, dameSkillSpecial2 = 0, dameSkillSpecial3 = 0, dameSkillMelee = 0;

 private:
  int HeroId() const;
  bool IsMorrin() const;
  const CoreSkill& Record(int skill) const;
  bool IsRefused(int action) const;
  bool IsInSkill() const;
  bool Pay(int action);

  void LightHands();
  void Special1();
  void Shoot(HeroAnimation animation);
  void Special2();
  void Melee();
  void Final();
  void Burst(int skill, Ref<Object> anchor);
  Routine PlayLater(float seconds, HeroAnimation animation);
  Routine ShakeLater();
  Routine Teleport();
  void BeginStrike(HeroAnimation strike);

  // Events (handler_player_events.cpp).
  void EndSkill();
  void ReleaseSpecial1();
  void ReleaseShots(int skill);
  void ReleaseSpecial2();
  void ReleaseFinal();
  void ContinueCombo(HeroAnimation strike, bool goesOn);
  Vec3 AimPoint() const;

  // Transformation (handler_player_transform.cpp).
  void BeginTransformation();
  void ShowTransformation();

  // What special 2 or the final gathers. The view's `skill` may meanwhile name a late shot of an earlier burst.
  Ref<Object> gathered_;
};

}  // namespace dusk
