// Sorting orders of the battle field, from back to front. A thing's own parts count up from its order.
#pragma once

namespace dusk::order {

inline constexpr int kSky = -100;
inline constexpr int kScenery = -90;
inline constexpr int kVeil = -10;  // what dims or lights the scenery during a skill
inline constexpr int kFlash = -1;
inline constexpr int kAura = 5;
inline constexpr int kEnemy = 10;
inline constexpr int kCompanion = 20;
inline constexpr int kHero = 30;
inline constexpr int kPickUp = 40;
inline constexpr int kShot = 50;
inline constexpr int kHitEffect = 70;
inline constexpr int kHealthBar = 90;

}  // namespace dusk::order
