/*
 * Sets up the hero and switches its state for the rest of the battle. Awake finds the figure,
 * Start derives the touch borders from the screen edges, and skills and blocking are handed on to
 * handlerPlayer. Action flags, limb colliders, effects and animation change one by one while an
 * action runs, and ReturnToIdle puts them back together.
 */
#include "fighters/hero/player_view.h"

#include <array>

#include "engine/anim/skeleton_ghost.h"
#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "engine/time/random.h"
#include "fighters/enemy/enemy_view.h"
#include "fighters/hero/handler_player.h"
#include "fighters/hero/shield_collision.h"
#include "fighters/shots/aim.h"
#include "match/camera_shake.h"
#include "match/game_manager.h"
#include "match/game_view.h"

namespace dusk {
namespace {

// By `HeroAnimation`.
constexpr std::array kAnimationNames{
    "idle_1",  "idle_2",     "move_up",       "move_down",     "skill_1",       "tu_skill_1",
    "skill_2", "skill_3",    "skill_melee_1", "skill_melee_2", "skill_melee_3", "transform",
    "block",   "tu_skill_4", "skill_4",       "skill_more",    "tu_skill_more",
};

constexpr float kRightStripUnits = 7, kLowerStripUnits = 3, kLowerStripLeadUnits = 2.3f;
constexpr float kEntranceUnits = 2, kEntranceSeconds = 0.4f;

// The teammates' shields: the longer one lasts, the likelier it opens.
constexpr int PetShieldPercent(int seconds) { return seconds >= 3 && seconds <= 5 ? (seconds - 2) * 10 : 0; }

}  // namespace

void PlayerView::Awake() {
  gameView = GameView::instance;
  skeletonAnimation = Self()->Get<Skeleton>();
  ChangeAnimation(HeroAnimation::Idle2, true);
}

void PlayerView::Start() {
  camShake = CameraShake::instance;
  actionSkill = gameView->actionSkill;
  // With a view from -10 to 10 across and -5 to 5 up, WallR is 3, WallBottom is -2 and WallXMin is
  // -2.3.
  const Rect view = aim::View();
  WallR = view.max.x - kRightStripUnits;
  WallBottom = view.min.y + kLowerStripUnits;
  WallXMin = view.Center().x - kLowerStripLeadUnits;
  MoveTo(Self(), {view.min.x + kEntranceUnits, 0, 0}, kEntranceSeconds).Ease(Ease::Linear);
}

void PlayerView::ActionSkill(int index) { handlerPlayer->HandlerSkill(index); }

void PlayerView::Block(int stt) { handlerPlayer->HandlerBlockStates(stt); }

void PlayerView::ChangeAnimation(HeroAnimation idAnim, bool isLoop) {
  // The name is kept because Lean looks at its beginning. An enum value without an entry in
  // kAnimationNames makes at() throw.
  nameAnimation = kAnimationNames.at(static_cast<std::size_t>(idAnim));
  skeletonAnimation->SetAnimation(nameAnimation, isLoop);
}

void PlayerView::ControllerEff(bool handL, bool handR, bool vanNC, bool light) {
  eff_HandL->SetActive(handL);
  eff_HandR->SetActive(handR);
  eff_VanNC->SetActive(vanNC);
  if (eff_lighting) eff_lighting->SetActive(light);
}

void PlayerView::ControlCollision(bool handL, bool handR, bool legL, bool legR) {
  coll_HandL->SetActive(handL);
  coll_HandR->SetActive(handR);
  coll_LegL->SetActive(legL);
  collLegR->SetActive(legR);
}

void PlayerView::ReturnFromMelee() {
  Self()->SetPosition(posCurrent.x > 0 ? gameView->gameManager->posCurrentPlayer : posCurrent);
}

void PlayerView::ReturnToIdle() {
  isAttackMelee = isSpecialSkill = isFinalSkill = isNormalSkill = isTransform = gameView->isSkill = false;
  ControlCollision(false, false, false, false);
  ControllerEff(false, false, false, false);
  eff_TuSkill->SetActive(false);
  camShake->ShowVeil(false);
  skeletonGhost->ghostingEnabled = false;
  // BeginTransformation switches this collider off, so it has to come back on here.
  capsulecoll->SetEnabled(true);
  ChangeAnimation(HeroAnimation::Idle2, true);
}

void PlayerView::RebornHero() {
  // Has to come before ReturnToIdle, which clears isAttackMelee.
  if (isAttackMelee) ReturnFromMelee();
  handlerPlayer->AbandonAction();
  ReturnToIdle();
}

int PlayerView::AngleSkill() const {
  constexpr int kNearDegrees = 15, kFarDegrees = 30;
  const Ref<Object> enemies = gameView->obj_LstEnemy;
  const auto last = enemies->ChildCount() > 0 ? enemies->Child(enemies->ChildCount() - 1)->Get<EnemyView>() : nullptr;
  // Counts places between the hero and the last enemy in the list. Enemy place 3 and hero place 1
  // give 2 and so 30 degrees; a difference of -1 gives -15. Distances other than two use 15.
  const int slots = last ? last->indexPosChange - gameView->indexPosPlayer : 0;
  if (slots == 0) return 0;
  const int degrees = std::abs(slots) == 2 ? kFarDegrees : kNearDegrees;
  return slots > 0 ? degrees : -degrees;
}

void PlayerView::OpenShield(float seconds) {
  const auto bubble = eff_khienbaove->Get<ShieldCollision>();
  bubble->timeShield = seconds;
  // A bubble that is already open has a running count, so it is zeroed here. The new duration
  // replaces the old one even when it is shorter.
  bubble->sec = 0;
  eff_khienbaove->SetActive(true);
}

bool PlayerView::CheckOpenShieldPet() {
  // Durations of 3, 4 and 5 seconds give limits of 10, 20 and 30. Others give 0, and the bubble
  // stays shut.
  if (Random::Between(0, 100) >= PetShieldPercent(gameView->timeShowShieldPet)) return false;
  OpenShield(static_cast<float>(gameView->timeShowShieldPet));
  return true;
}

}  // namespace dusk
