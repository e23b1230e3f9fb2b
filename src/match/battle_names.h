// The vocabulary that the parts of a fight share: the hero's actions, the notifications and the banner's titles.
#pragma once

#include <string_view>

namespace dusk {

// What a button, a key or a tap on an enemy asks of the hero.
enum BattleAction : int {
  kActionSpecial1 = 1,
  kActionSingleShot,
  kActionMultiShot,
  kActionSpecial2,
  kActionMelee,
  kActionTransform,
  kActionFinal,
};

enum BattleTitle : int { kTitleStart, kTitleWin, kTitleLose };

inline constexpr std::string_view kChangeHealth = "changehealth";
inline constexpr std::string_view kChangeMana = "changemana";
inline constexpr std::string_view kChangeHealthEnemy = "changehealthEnemy";

// The first-match guide waits for a move, a melee attack and a transformation.
inline constexpr std::string_view kTutorialMoved = "nexttutorial";
inline constexpr std::string_view kTutorialStruck = "done_tutMeleeAttack";
inline constexpr std::string_view kTutorialTransformed = "donetut_Transform";

// The tag of the area in which a finger steers the hero, and its layer for rays.
inline constexpr std::string_view kMoveZoneTag = "moveZone";
inline constexpr unsigned kMoveZoneLayer = 1;

}  // namespace dusk
