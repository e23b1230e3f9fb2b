// The stored steps of the menu's lessons, as far as home, the gates and Back move them on.
#pragma once

namespace dusk::lessons {

// Opening a capsule, then equipping the teammate that it holds.
inline constexpr char kCapsuleKey[] = "tutorialCapsule";
enum CapsuleStep {
  kPressCapsules = 1,
  kOpenFreeCapsule = 2,
  kLeaveCapsules = 4,
  kPressTeammates = 5,
  kLeaveTeammates = 8,
  kPressTarok = 9,
};

// The first visit to Morrin's story.
inline constexpr char kMorrinKey[] = "tutorialPlayMorrin";
enum MorrinStep { kPressMorrin = 1, kPressFirstLevel = 2 };

// 1 once the screen has been visited.
inline constexpr char kSeenCapsulesKey[] = "notifi_capsule";
inline constexpr char kSeenTeammatesKey[] = "notifi_teammate";

}  // namespace dusk::lessons
