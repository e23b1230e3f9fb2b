/*
 * Slides the leaderboard's panels in on opening, and on closing slides them out and reopens home,
 * ignoring presses until the screen is fully shown.
 */
#include "screens/home/form_leader_board.h"

#include "screens/home/form_home.h"
#include "screens/motion/move_groups.h"
#include "screens/ui_manager.h"

namespace dusk {

void FormLeaderBoard::Open() {
  FormBase::Open();
  animBottom->MoveIn();
}

void FormLeaderBoard::Close() {
  if (!IsFullyShown()) return;
  UIManager::instance->PlaySoundClick();
  animBottom->MoveOut();
  UIManager::instance->formHome->Open();
  FormBase::Close();
}

}  // namespace dusk
