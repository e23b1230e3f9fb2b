// The kinds of enemy that the fight treats in a way of their own, and so which skills each kind can fire. The numbers
// are positions in "datagame". The asset build asks `enemy-skills`, which prints `CanFire`, and refuses a kind whose
// attacks it does not allow.
#pragma once

namespace dusk::EnemyId {

inline constexpr int kAshCutter = 1, kGloomwing = 2, kTusker = 3, kBellWarden = 4, kCinderEel = 5, kKilnGolem = 9;
inline constexpr int kAnvilOx = 10, kHoodViper = 11, kReedLancer = 12, kRivalMorrin = 14, kRivalTarok = 15;
inline constexpr int kNoonEye = 16, kFurnaceKing = 17, kAshfallMoth = 18, kDrakeCaller = 19, kChandler = 20;
inline constexpr int kHundredHooks = 21, kSiegePagoda = 22, kMoonReaper = 25, kNightWyrm = 27, kEclipseSovereign = 28;
// In no story. It goes on moving and choosing skills while it charges its first one.
inline constexpr int kRestless = 100;

// A skill's `idGroup`.
enum Group : int { kAimed = 1, kFallingVolley, kPair };

constexpr bool IsRival(int id) { return id == kRivalMorrin || id == kRivalTarok; }
constexpr bool HasAura(int id) { return id == kFurnaceKing || id == kEclipseSovereign; }

// How many shots that kind's falling volley has.
constexpr int VolleySize(int id) {
  if (id == kAshfallMoth || id == kChandler) return 6;
  return id == kSiegePagoda ? 4 : 0;
}

// Whether `HandlerEnemy` fires a skill of that group as that kind's first, second or third (0 to 2). Every kind aims
// from each place; a volley is only ever a second skill, and a pair a third, from the centre and the aura, whose sights
// are all that warn of it.
constexpr bool CanFire(int id, Group group, int place) {
  switch (group) {
    case kAimed: return true;
    case kFallingVolley: return place == 1 && VolleySize(id) > 0;
    case kPair: return place == 2 && HasAura(id);
  }
  return false;
}

}  // namespace dusk::EnemyId
