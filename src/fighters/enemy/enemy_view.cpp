/*
 * Joins an enemy's parts and decides when its AI may run. `Update` steps the clocks of `AIStates`,
 * which call back into `Move` and `SetAttack`; the latter hands the drawn skill to `HandlerEnemy`.
 * The flags `isSkill`, `isUseSkillSpecial` and `isHitSpecial` hold these clocks back without
 * resetting them.
 */
#include "fighters/enemy/enemy_view.h"

#include <array>

#include "core/random/random_by_weight.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "engine/ui/raycast.h"
#include "fighters/enemy/ai_states.h"
#include "fighters/enemy/enemy_id.h"
#include "fighters/enemy/handler_enemy.h"
#include "fighters/skills/action_skill.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "match/hud/enemy_health.h"
#include "match/tutorial/guide_tutorial_in_game.h"
#include "profile/config_manager.h"

namespace dusk {
namespace {

// Indexed by `Animation`, so the order must match: `kCharge` is 5 and gives "tu_skill_3".
// `ChangeAnimation` replaces two of the names for rivals.
constexpr std::array kAnimations{"idle", "idle", "move_up", "move_down", "skill_1", "tu_skill_3", "skill_2", "skill_3"};
constexpr int kWalkInDelaySeconds = 2;

}  // namespace

void EnemyView::Awake() {
  skeleton = Self()->Get<Skeleton>();
  handlerEnemy = Self()->Get<HandlerEnemy>();
  aiStates = Self()->Get<AIStates>();
  _coll = Self()->Get<CapsuleCollider>();
  gameView = GameView::instance;
  camShake = gameView->camShake;
}

void EnemyView::Start() {
  if (!gameManager) gameManager = GameManager::instance;
  if (!configManager) configManager = ConfigManager::instance;
  randombyWeight = gameView->Self()->Get<RandomByWeight>();
  const ActionSkill& spawner = *gameView->actionSkill;
  lstEffHit = IsMorrinFamily(configManager->IndexHero) ? spawner.lstHit_EnemyByMorrin : spawner.lstHit_EnemyByTarok;
  if (Wave == 1) MoveStart();
  // The bar counts in percent of the starting health.
  if (myHealth) myHealth->SetHealth(100);
}

void EnemyView::Update() {
  if (!gameManager->IsFighting() || gameView->isChangeMap || isHitSpecial || isUseSkillSpecial) return;
  if (gameManager->IsFightHeld()) return;
  if (canMove == 1) aiStates->InitMove();
  // `isSkill` stops the attack clock alone, so an enemy may go on moving during an ordinary skill.
  if (!isSkill) aiStates->InitAttack();
}

void EnemyView::OnPointerPress() {
  if (IsPointerOverUi()) return;
  // A tap at 10 seconds with a rate of 0.5 blocks the melee attack until 10.5.
  if (Time::Now() >= timedelay) {
    timedelay = Time::Now() + timeRateClick;
    gameView->OnClickSkill(kActionMelee);
    gameView->vt_Atkmelee = Self()->Position();
  }
  // Outside the check above, so a tap that comes too early for an attack still completes this
  // tutorial step, and does so once.
  if (gameManager->IsGuiding() && gameManager->guide_TutNew->idGuide == GuideTutorialInGame::kTryMelee &&
      !gameManager->isDoneTut_MeleeAtk) {
    PostNotification(kTutorialStruck);
    gameManager->isDoneTut_MeleeAtk = true;
  }
}

void EnemyView::ChangeAnimation(int idAnim, bool isLoop) {
  nameAnimation = kAnimations.at(idAnim);
  if (EnemyId::IsRival(ID) && idAnim == kCharge) nameAnimation = "tu_skill_4";
  if (EnemyId::IsRival(ID) && idAnim == kIdleAfterSkill) nameAnimation = "idle_2";
  skeleton->SetAnimation(nameAnimation, isLoop);
}

void EnemyView::ActiveEffHand(bool isActive) {
  eff_Hand_L->SetActive(isActive);
  eff_Hand_R->SetActive(isActive);
}

void EnemyView::MoveStart() {
  // `Start` gets here only in wave 1; an enemy of a later wave needs another call to become solid.
  _coll->SetEnabled(true);
  if (Wave != 1) return;
  const Vec3 slot = gameView->lstPosEnemy.at(indexPosFirst);
  StartRoutine(gameManager->MoveObjectTodir(Self(), slot, kWalkInDelaySeconds, GameManager::kEnemy));
}

void EnemyView::Move(int i) {
  const Vec3 slot = gameView->lstPosEnemy.at(i);
  const float seconds = glm::distance(Self()->Position(), slot) * TimetoChange;
  // Ten units take 0.9 seconds; with a `normalRate` of 2 the next move comes after 2.9, so the
  // enemy rests for 2 seconds on arrival.
  nextMove = seconds + normalRate;
  MoveTo(Self(), slot, seconds).Ease(Ease::Linear);
}

void EnemyView::SetAttack() {
  const auto first = static_cast<float>(PercentSkill1), second = static_cast<float>(PercentSkill2);
  // With a single skill there is nothing to draw and index 0 stands. The weights are used only for
  // two or three skills.
  int skill = 0;
  if (enemy.lstSkill.size() == 2) skill = randombyWeight->RandomTwoSetElement(first, second);
  if (enemy.lstSkill.size() == 3) skill = randombyWeight->RandomThreeSetElement(first, second, PercentSkill3);
  handlerEnemy->HandlerSkill(skill);
}

Routine EnemyView::ResetAfterHit(float seconds) {
  co_await Seconds(seconds);
  // Both clocks and the move limit go back together; an old `nextMove` would still include the
  // time of the last glide.
  aiStates->_nrmTimer = aiStates->_atTimer = 0;
  nextMove = kFirstMoveSeconds;
}

Routine EnemyView::IEDestroyEffHit(Ref<Object> effect) {
  co_await Seconds(1);
  Pool::Recycle(effect);
}

}  // namespace dusk
