// The kinds of enemy that the fight treats in a way of their own. The numbers are positions in "datagame".
#pragma once

namespace dusk::EnemyId {

inline constexpr int kAshCutter = 1, kGloomwing = 2, kTusker = 3, kBellWarden = 4, kCinderEel = 5, kKilnGolem = 9;
inline constexpr int kAnvilOx = 10, kHoodViper = 11, kReedLancer = 12, kRivalMorrin = 14, kRivalTarok = 15;
inline constexpr int kNoonEye = 16, kFurnaceKing = 17, kAshfallMoth = 18, kDrakeCaller = 19, kChandler = 20;
inline constexpr int kHundredHooks = 21, kSiegePagoda = 22, kMoonReaper = 25, kNightWyrm = 27, kEclipseSovereign = 28;
// In no story. It goes on moving and choosing skills while it charges its first one.
inline constexpr int kRestless = 100;

constexpr bool IsRival(int id) { return id == kRivalMorrin || id == kRivalTarok; }
constexpr bool HasAura(int id) { return id == kFurnaceKing || id == kEclipseSovereign; }

}  // namespace dusk::EnemyId
