// The guide of the player's first match. A dialogue box types one text at a time and steps aside while the player
// tries the move; the match controller opens it again when a fighter reports that the task is done.
#pragma once

#include <string>

#include "screens/form_base.h"

namespace dusk {

class AudioSource;
class Button;
class EnemyView;
class PlayerView;

class GuideTutorialInGame : public FormBase {
 public:
  // Values of `idGuide`: the box explains a move, and is closed while the player tries it.
  enum Step : int {
    kWelcome = 1,
    kExplainMove,
    kTryMove,
    kExplainMelee,
    kTryMelee,
    kExplainTransform,
    kTryTransform,
    kFarewell,
    kOver,
  };

  static constexpr float kLetterSeconds = 0.02f;
  // Where the demonstration's hero waits, and where it strikes.
  static constexpr Vec2 kDemoRest{-342, 76}, kDemoStrike{246, 76};

  void Open() override;
  // Also ends the typing and the demonstrations.
  void Close() override;
  void OnClickNextGuide();
  void OnClickSkipTut();
  void StartTutMeleeAttack();
  // Marks the guide done for good, and closes it if it is open.
  void Finish();

  int idGuide = kWelcome;
  Ref<Text> txt_INfor;
  bool isTextRun = false;
  Ref<Text> txt_Next;
  Ref<Object> skeleton_HeroMove, skeleton_HeroFight;
  Ref<Object> enemy;  // Child 0 is its idle picture, 1 and 2 show the hit.
  Ref<Button> btnClick;
  Ref<AudioSource> myAudioSource;
  std::string txt_Guide;
  Ref<PlayerView> playerView;
  Ref<EnemyView> enemyView;
  float timeRunText = kLetterSeconds;

 private:
  void RenderItem(int id);
  Routine TypeText();
  Routine DemonstrateMelee();
  void PoseMeleeDemo(bool isStriking);
  void ExplainMelee(float firstSeconds, float periodSeconds);
  void ShowMarkers(bool onHero, bool onEnemy);

  RoutineHandle typing_;
};

}  // namespace dusk
