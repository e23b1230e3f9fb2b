// The numbers of one fight, which the fighters read and change in place. It also builds the fight (the hero, the
// teammate, the level's enemies) and takes it from wave to wave.
#pragma once

#include <vector>

#include "engine/data/json.h"
#include "engine/math.h"
#include "engine/scene/notifications.h"
#include "engine/scene/template.h"
#include "match/battle_names.h"
#include "profile/records/character.h"
#include "profile/records/level_data.h"

namespace dusk {

class ActionSkill;
class Camera;
class CameraShake;
class ConfigManager;
class EnemyView;
class EventAnimator;
class GameManager;
class HealthEnemyManager;
class Image;
class PlayerView;
class RandomByWeight;
class Text;
class TypeSkill;

class GameView : public NotificationReceiver {
 public:
  static inline Ref<GameView> instance;

  void Awake() override;
  void Start() override;

  // Building (game_view_build.cpp).
  void GameStart();
  void CreatePlayer(int idCharacter);
  void CheckTeammate();
  void CreateLevel(int level);
  Enemy CreateEnemy(int idEnemy);
  void SetBoundaryWithAspect(int index);

  // Passes the action on to the hero while the fight runs.
  void OnClickSkill(int index);
  // Makes the nearest enemy on screen the target of the next melee attack.
  void AimAtNearestEnemy();
  int CountCombo() const { return countCombo_; }
  void SetCountCombo(int count);

  // The living enemies of that wave, in the level's order.
  std::vector<Ref<EnemyView>> EnemiesOfWave(int wave) const;
  // Gives the first wave's move timers their first step.
  void ReleaseFirstWave();
  // For the hit that empties the pooled health before the last wave.
  void AdvanceWave();
  // For an enemy whose health has just reached 0. It counts the death and makes both checks below.
  void OnEnemyDied();
  void NextWave(int w);
  // Rounding can leave some pooled health after the last death; these move the match on all the same.
  void CheckNextWaveException();
  void CheckEndGameException();
  // The last blow's voice, shake, slow motion and broken glass, and then the end of the match.
  void WinMatch();
  void CheckWin();

  // Set by the scene.
  std::vector<Vec3> lstPosEnemy;
  Ref<Camera> cam;
  Ref<CameraShake> camShake;
  Ref<EventAnimator> eventAnimator;
  Ref<Object> obj_LstPlayer, obj_LstEnemy;
  Ref<TypeSkill> typesSkill;
  Ref<ActionSkill> actionSkill;
  std::vector<Template> lstHeroes_Pre;  // By hero number.
  std::vector<Template> lstPets;        // By teammate index.
  Ref<Image> img_Morrin, img_PanelWhite, img_Tarok;
  Ref<Object> obj_tu;
  Ref<Text> txtTitle;
  int indexPosPlayer = 0;

  Ref<GameManager> gameManager;
  Ref<ConfigManager> configManager;
  Ref<HealthEnemyManager> _headHealthEnemyManager;
  Ref<RandomByWeight> rdScript;
  Json jsonvale;        // "datagame"
  Json jsonvalueLevel;  // "leveldata"

  bool isStarted = false;
  bool isChangeMap = false;  // A screen over the fight pauses it.

  // The hero.
  Ref<Object> thePlayer;
  Ref<PlayerView> playerView;
  Character character;
  float Health = 0, MaxHealth = 0;
  float Mana = 0, MaxManaPL = 0;
  float damageFactor = 1;  // Of every hit that the hero deals: more with the damage booster.
  float xMin = -8.19f, xMax = 4.43f, yMin = -6, yMax = 6;
  Vec3 vt_Atkmelee{0, 0, 0};
  bool isSkill = false, isBlock = false;
  bool isHitted = false;  // The hero's current melee strike has landed.

  // The teammate.
  int kiSelected = -1;
  bool isShieldPet = false;
  int timeShowShieldPet = 0;

  // The level, and its current wave.
  LevelData levelData;
  int WaveCurrent = 1, MaxWave = 0;
  int soBoss = 0;  // Enemies of the level still alive.
  int Count_BossInWave = 0;
  int firstBonusMatch = 0;
  float HealthEnemy = 0, MaxHealthEnemy = 0;
  float ManaEnemy = 0, maxManaEnemy = 0;
  int EN_dameSkill1 = 0, EN_dameSkill2 = 0, EN_dameSkill3 = 0;
  bool nextNormal = false;  // The hit that is being dealt has already advanced the wave.

 private:
  void FindManagers();
  void AddEnemy(const Enemy& enemy, int index, int level);
  void LoadWave(int wave);

  int countCombo_ = 0;
};

}  // namespace dusk
