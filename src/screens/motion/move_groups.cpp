/*
 * Moves a screen's panels in and out as a group. MoveIn and MoveOut ask the subclass for its list
 * through Moves, built afresh on each call, and skip empty references. Each entry says whether a
 * panel moves alone or with its children.
 */
#include "screens/motion/move_groups.h"

#include "screens/form_tab.h"
#include "screens/ui_manager.h"

namespace dusk {
namespace {

constexpr auto kAlone = PanelMover::Reach::Self;
constexpr auto kWithChildren = PanelMover::Reach::SelfAndChildren;
constexpr float kTopBarHoldSeconds = 1;

}  // namespace

void MoveGroup::MoveIn() {
  for (const Move& move : Moves()) {
    if (move.panel) move.panel->MoveIn(move.in);
  }
}

void MoveGroup::MoveOut() {
  for (const Move& move : Moves()) {
    if (move.panel) move.panel->MoveOut(move.out);
  }
}

std::vector<MoveGroup::Move> GeAnimBottom::Moves() const {
  std::vector<Move> moves;
  for (const auto panel : lstAnim) moves.push_back({panel});
  return moves;
}

std::vector<MoveGroup::Move> GEAnimHome::Moves() const {
  std::vector<Move> moves{{img_Heroes}, {scrollSelectMode}, {setting}};
  for (const auto panel : {btnNextMode, btnPreMode, img_Logo, btnPlay, btnCoins, btnFreeCoin, btnShop, btnAchie,
                           btnMoreGame, spinWheel, btnLB, btnVip}) {
    // One reach is enough for both directions, because Move::out defaults to in.
    moves.push_back({panel, kAlone});
  }
  return moves;
}

void GEAnimShopHeroes::MoveIn() {
  // Keeps Back and the shortcuts from being pressed while the panels are still arriving.
  if (UIManager::instance) UIManager::instance->formTab->HoldFor(kTopBarHoldSeconds);
  MoveGroup::MoveIn();
}

std::vector<MoveGroup::Move> GEAnimShopHeroes::Moves() const {
  std::vector<Move> moves{{m_btnPlay, kAlone}, {m_srollviewAnim}};
  // These enter together with their children but leave alone.
  for (const auto panel : lstGE) moves.push_back({panel, kWithChildren, kAlone});
  return moves;
}

}  // namespace dusk
