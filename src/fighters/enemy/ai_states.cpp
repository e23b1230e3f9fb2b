/*
 * Adds up frame times and acts once a sum passes the enemy's current limit, then starts from zero.
 * `Move` sets the next limit itself, so the move clock also covers the glide.
 */
#include "fighters/enemy/ai_states.h"

#include "engine/time/random.h"
#include "engine/time/time.h"
#include "fighters/enemy/enemy_view.h"
#include "match/game_view.h"

namespace dusk {

void AIStates::Awake() { _enemyView = Self()->Get<EnemyView>(); }

void AIStates::InitMove() {
  _nrmTimer += Time::Delta();
  if (_nrmTimer <= _enemyView->nextMove) return;
  _enemyView->indexPosChange = random_except_list(_enemyView->gameView->lstPosEnemy, _enemyView->indexPosChange);
  _enemyView->Move(_enemyView->indexPosChange);
  _nrmTimer = 0;
}

void AIStates::InitAttack() {
  _atTimer += Time::Delta();
  if (_atTimer <= _enemyView->attackRate) return;
  _enemyView->SetAttack();
  _atTimer = 0;
}

int AIStates::random_except_list(const std::vector<Vec3>& slots, int except) {
  const int count = static_cast<int>(slots.size());
  // `slots` must not be empty. A draw of `except` is repeated, which leaves the other slots
  // equally likely.
  int slot = Random::Below(count);
  while (slot == except && count > 1) slot = Random::Below(count);
  return slot;
}

}  // namespace dusk
