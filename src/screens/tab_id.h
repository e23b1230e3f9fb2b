// The numbers by which the top bar remembers the screen on top and the screen that Back returns to.
#pragma once

namespace dusk::TabId {

inline constexpr int kNone = -1;
inline constexpr int kTitle = 0;
inline constexpr int kHome = 1;
inline constexpr int kCoinShop = 2;
inline constexpr int kHeroShop = 3;
inline constexpr int kFreeRewards = 4;
inline constexpr int kStoryList = 5;  // Back knows it; no screen opens with it.
inline constexpr int kVip = 6;
inline constexpr int kDailyTasks = 7;
inline constexpr int kAchievements = 8;
inline constexpr int kWheel = 9;
inline constexpr int kStoryMap = 11;
inline constexpr int kBriefing = 12;  // The story map with its level popup open.

}  // namespace dusk::TabId
