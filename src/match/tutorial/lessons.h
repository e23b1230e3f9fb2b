// How far the player has come in each lesson. The screens on a lesson's way move its stored step on, so a lesson
// survives a restart; each step is named after what the player is asked for next.
#pragma once

#include "core/settings/stored.h"

namespace dusk {

// The guide of the first match, which is over when either is 1.
namespace FirstMatchLesson {
inline Stored<int> finished{"_tut_new_2018_"}, transformTaught{"tutorial_trans"};
}  // namespace FirstMatchLesson

// Buying a transformation with the coins of the first win.
namespace ShopLesson {
enum Step : int { kNotStarted, kBuy, kConfirm, kPlayInShop, kOpeningMap, kPickLevel, kPlay };
inline Stored<int> step{"tutorial_buyheroes"};
}  // namespace ShopLesson

// The free capsule, and the teammate who comes out of it.
namespace CapsuleLesson {
enum Step : int {
  kNotStarted,
  kOpenCapsules,
  kOpenFreeCapsule,
  kCapsuleOpening,
  kLeaveCapsules,
  kOpenTeammates,
  kEquip,
  kTeammateHelp,
  kLeaveTeammates,
  kOpenStory,
  kPickLevel,
  kPlay,
  kDone,
};
inline Stored<int> step{"tutorialCapsule"};
// The lesson starts once this level is open, and ends on its briefing.
inline constexpr int kLevel = 5;
// 1 once the player has opened that screen, and needs no showing there.
inline Stored<int> seenCapsules{"notifi_capsule"}, seenTeammates{"notifi_teammate"};
}  // namespace CapsuleLesson

// The way into Morrin's story. From the second step on, a screen opens the overlay first and moves the step after.
namespace MorrinLesson {
enum Step : int { kNotStarted, kOpenStory, kPickLevel, kOpeningBriefing, kPlay, kDone };
inline Stored<int> step{"tutorialPlayMorrin"};
}  // namespace MorrinLesson

}  // namespace dusk
