/*
 * Runs a fight once it has been built: it passes on skill requests, picks the melee target and
 * moves the match from wave to wave until it is won. An enemy's death enters through OnEnemyDied,
 * which recounts the current wave and runs the wave check before the end check. A wave change goes
 * through AdvanceWave, NextWave and LoadWave, which copies the sums kept by HealthEnemyManager
 * into the pooled enemy numbers. The managers are used without a null test, so FindManagers has to
 * come first.
 */
#include "match/game_view.h"

#include <array>

#include "core/random/random_by_weight.h"
#include "core/screen/screen_fitting.h"
#include "core/sound/sound_banks.h"
#include "core/util/parse.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "fighters/enemy/ai_states.h"
#include "fighters/enemy/enemy_view.h"
#include "fighters/enemy/pet_action.h"
#include "fighters/hero/player_view.h"
#include "fighters/skills/action_skill.h"
#include "match/camera_shake.h"
#include "match/game_manager.h"
#include "match/health_enemy_manager.h"
#include "match/hud/form_infor.h"
#include "match/hud/form_title.h"
#include "profile/config_manager.h"

namespace dusk {
namespace {

struct Bounds {
  float xMin, xMax;
};

// By aspect class, from 1.
constexpr std::array<Bounds, 5> kHeroBounds{
    {{-6, -2.24f}, {-6.8f, 3.24f}, {-7.27f, 1}, {-8.19f, 4.43f}, {-8.88f, 1.26f}}};

constexpr float kNewWaveGraceSeconds = 2;
constexpr int kWaveFallenVoice = 1;
constexpr int kDeathEffect = 2;

}  // namespace

// The managers are left to Start, because HealthEnemyManager publishes its own instance in an
// Awake as well.
void GameView::Awake() {
  instance = this;
  rdScript = Self()->Get<RandomByWeight>();
}

void GameView::Start() {
  FindManagers();
  SetBoundaryWithAspect(SetAspectRatio::current->indexScreen);
  // CreatePlayer reads this flag: a hero made before it is set walks in, and one made afterwards
  // gets the opening shield instead.
  isStarted = true;
}

void GameView::FindManagers() {
  if (!_headHealthEnemyManager) _headHealthEnemyManager = HealthEnemyManager::instance;
  if (!gameManager) gameManager = GameManager::instance;
  if (!configManager) configManager = ConfigManager::instance;
}

// An index outside 1 to 5 leaves the bounds as they are. Index 2 reads the second row, giving xMin
// -6.8 and xMax 3.24.
void GameView::SetBoundaryWithAspect(int index) {
  if (index < 1 || index > std::ssize(kHeroBounds)) return;
  xMin = kHeroBounds[index - 1].xMin;
  xMax = kHeroBounds[index - 1].xMax;
}

void GameView::OnClickSkill(int index) {
  if (gameManager->IsFighting() && !isChangeMap) playerView->ActionSkill(index);
}

// Enemies further right than half the camera's width are passed over. If none is left, vt_Atkmelee
// keeps its former value; on a tie the earlier enemy in the list stays the target.
void GameView::AimAtNearestEnemy() {
  float nearest = std::numeric_limits<float>::infinity();
  for (const Ref<EnemyView> enemy : EnemiesOfWave(WaveCurrent)) {
    const Vec3 place = enemy->Self()->Position();
    const float distance = glm::distance(place, thePlayer->Position());
    if (distance >= nearest || place.x > CameraShake::CAMERA_WIDTH / 2) continue;
    nearest = distance;
    vt_Atkmelee = place;
  }
}

void GameView::SetCountCombo(int count) {
  countCombo_ = count;
  gameManager->formInfor->ShowCombo(count);
}

std::vector<Ref<EnemyView>> GameView::EnemiesOfWave(int wave) const {
  auto enemies = obj_LstEnemy->GetAllInChildren<EnemyView>();
  std::erase_if(enemies, [wave](Ref<EnemyView> enemy) { return enemy->Wave != wave || enemy->heath <= 0; });
  return enemies;
}

void GameView::ReleaseFirstWave() {
  for (const Ref<EnemyView> enemy : EnemiesOfWave(1)) enemy->aiStates->InitMove();
}

void GameView::AdvanceWave() {
  gameManager->voiceEnemy->PlaySound(kWaveFallenVoice);
  nextNormal = true;
  // WaveCurrent has to go up before the call, so that the wave being loaded is also the one that
  // OnEnemyDied recounts.
  NextWave(++WaveCurrent);
}

void GameView::OnEnemyDied() {
  --soBoss;
  // Counted afresh, because the enemy may belong to a wave that its last hit has already ended.
  Count_BossInWave = static_cast<int>(EnemiesOfWave(WaveCurrent).size());
  CheckNextWaveException();
  nextNormal = false;
  CheckEndGameException();
}

// Takes the totals that AddEnemy summed while the level was built, not a fresh count of the
// living.
void GameView::LoadWave(int wave) {
  const HealthEnemyManager::Sums sums = _headHealthEnemyManager->OfWave(wave);
  Count_BossInWave = sums.count;
  HealthEnemy = MaxHealthEnemy = sums.health;
  ManaEnemy = maxManaEnemy = sums.mana;
  for (const Ref<EnemyView> enemy : EnemiesOfWave(wave)) {
    Utils::GetStringToInt(enemy->Dame, EN_dameSkill1, EN_dameSkill2, EN_dameSkill3);
    if (enemy->pet) enemy->pet->Get<PetAction>()->StartAttack(enemy);
  }
}

void GameView::NextWave(int w) {
  LoadWave(w);
  // Posted after LoadWave, so that a listener reads the new wave's totals.
  PostNotification(kChangeHealthEnemy);
  for (const Ref<EnemyView> enemy : EnemiesOfWave(w)) {
    enemy->SetEnabled(true);
    // The collider comes on two seconds after the view. It may be gone by then, hence the test.
    After(kNewWaveGraceSeconds, [body = enemy->_coll] {
      if (body) body->SetEnabled(true);
    });
  }
}

// Loops because LoadWave can bring in a wave without enemies. If the second of three waves is
// empty, its count of 0 leads straight on to the third.
void GameView::CheckNextWaveException() {
  while (Count_BossInWave <= 0 && WaveCurrent < MaxWave) AdvanceWave();
  nextNormal = false;
}

void GameView::CheckEndGameException() {
  // The level's own count only sets the pay, so it is the enemies themselves that are counted.
  if (gameManager->isWin || WaveCurrent < MaxWave || Count_BossInWave > 0) return;
  // An empty list skips the effect and the hiding, but the match is still won.
  if (obj_LstEnemy->ChildCount() > 0) {
    const Ref<Object> last = obj_LstEnemy->Child(0);
    const auto hero = static_cast<Hero>(character.id);
    if (hero == Hero::Tarok || hero == Hero::Morrin) {
      const auto& effects = hero == Hero::Tarok ? actionSkill->lstEffHit_Tarok : actionSkill->lstEffHit_Morrin;
      Instantiate(effects.at(kDeathEffect), last->Position());
    }
    last->SetActive(false);
  }
  WinMatch();
}

void GameView::WinMatch() {
  if (gameManager->isWin) return;
  gameManager->voiceEnemy->PlaySound(kWaveFallenVoice);
  camShake->ShakeCamera(6, 0.5f);
  gameManager->PlaySlowMotionEffect(0.4f, 1.25f);
  HealthEnemy = ManaEnemy = 0;
  gameManager->BrokenGlass();
  gameManager->isEndGame = true;
  gameManager->SetEndgame();
}

void GameView::CheckWin() {
  gameManager->formTitle->idTitle = kTitleWin;
  gameManager->formTitle->Open();
  gameManager->isEndGame = true;
}

}  // namespace dusk
