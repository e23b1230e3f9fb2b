// How the hero follows the player's finger.
#include <utility>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/raycast.h"
#include "fighters/hero/player_view.h"
#include "match/game_manager.h"
#include "match/game_view.h"
#include "match/tutorial/guide_tutorial_in_game.h"

namespace dusk {
namespace {

constexpr int kSteeringTouches = 2;

}  // namespace

// Measures how far Steer really moved the hero, limits included, and gives that to Lean. It also
// runs when Steer stops early, so that a rise of 0 lets the lean die away.
void PlayerView::FixedUpdate() {
  const float height = Self()->Position().y;
  Steer();
  Lean(Self()->Position().y - height);
}

void PlayerView::Steer() {
  if (isSpecialSkill || isFinalSkill || isAttackMelee || IsOutOfPlay() || Input::Get().TouchCount() == 0 ||
      IsPointerOverUi()) {
    // Drops the old target. Otherwise the hero could set off for it once steering is allowed
    // again.
    endPoint = Self()->Position();
    return;
  }
  GameManager& match = *gameView->gameManager;
  const bool isGuided = match.IsGuiding();
  if (isGuided && match.guide_TutNew->idGuide < GuideTutorialInGame::kTryMove) return;
  if (!ChooseTouch()) return;
  AimAtTouch();

  if (Walk() && isGuided) {
    if (match.guide_TutNew->idGuide >= GuideTutorialInGame::kTryMelee) return;
    if (!match.nextTutorial) PostNotification(kTutorialMoved);
    match.nextTutorial = true;
  }
  // Applied after the step, since the touched point may lie outside the hero's limits.
  const Vec3 position = Self()->Position();
  Self()->SetPosition({std::clamp(position.x, gameView->xMin, gameView->xMax),
                       std::clamp(position.y, gameView->yMin, gameView->yMax), 0});
}

// False when a finger rests among the buttons.
bool PlayerView::ChooseTouch() {
  for (int i = 0; i < std::min(Input::Get().TouchCount(), kSteeringTouches); ++i) {
    const Vec3 point = gameView->cam->ScreenToWorldPoint(Input::Get().GetTouch(i).position);
    if (point.x < WallR && point.x > WallXMin && point.y < WallBottom) return false;
    // The later of two touches left of WallR wins, and a touch beyond it falls back to the first.
    // With the first finger on the right and the second on the left, the second one steers.
    indexTouch = point.x < WallR ? i : 0;
  }
  return true;
}

void PlayerView::AimAtTouch() {
  const Vec2 touch = Input::Get().GetTouch(indexTouch).position;
  // A touch beyond WallR leaves the previous ray in place, so the hero keeps heading for the last
  // point aimed at.
  if (gameView->cam->ScreenToWorldPoint(touch).x < WallR) ray = gameView->cam->ScreenPointToRay(touch);
  if (const auto hit = Physics::Raycast(ray, masklayer); hit && hit->object->tag == kMoveZoneTag) {
    isMoving = true;
    endPoint = hit->point;
  }
}

// False when there is nowhere to go.
bool PlayerView::Walk() {
  const float distance = glm::distance(Self()->Position(), endPoint);
  // Also guards the division by distance below.
  if (!isMoving || Approximately(distance, 0)) return false;
  // Dividing by the distance makes the steps equally long. At speed_Move 4 and 0.02 seconds a step
  // is 0.3 units: 3 units away the fraction is 0.1, 1 unit away it is 0.3.
  Self()->SetPosition(Lerp(Self()->Position(), endPoint, Time::Delta() * 60 / (speed_Move * distance)));
  return true;
}

// A hero that has nothing else to do leans into a climb or a dive.
void PlayerView::Lean(float rise) {
  constexpr float kSmoothing = 0.4f, kLeanUnits = 0.06f, kUprightUnits = 0.01f;
  // Yields the value before smoothing, to notice a change of direction. From rest, a rise of 0.2
  // gives 0.08, enough to lean. The gap between the two limits keeps the figure from flickering
  // between idle and leaning.
  const float before = std::exchange(climb_, Lerp(climb_, rise, kSmoothing));
  if (nameAnimation.starts_with("move") && (std::abs(climb_) < kUprightUnits || climb_ * before < 0)) {
    ChangeAnimation(HeroAnimation::Idle2, true);
  } else if (nameAnimation.starts_with("idle") && std::abs(climb_) > kLeanUnits) {
    ChangeAnimation(climb_ > 0 ? HeroAnimation::MoveUp : HeroAnimation::MoveDown, true);
  }
}

}  // namespace dusk
