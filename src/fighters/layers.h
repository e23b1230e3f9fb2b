// Who can touch whom on the battle field. A collider left on the engine's default layer counts as a pick-up.
#pragma once

#include <cstdint>

namespace dusk {

struct CollisionRole {
  std::uint32_t layer, mask;
};

namespace layers {

enum Bit : std::uint32_t { kPickUpBit = 1, kHeroBit = 2, kEnemyBit = 4, kHeroShotBit = 8, kEnemyShotBit = 16 };

inline constexpr CollisionRole kPickUp{kPickUpBit, kHeroBit};
inline constexpr CollisionRole kHero{kHeroBit, kPickUpBit | kEnemyShotBit};
inline constexpr CollisionRole kShield{kHeroBit, kEnemyShotBit};
inline constexpr CollisionRole kEnemy{kEnemyBit, kHeroShotBit};
inline constexpr CollisionRole kHeroShot{kHeroShotBit, kEnemyBit};
inline constexpr CollisionRole kEnemyShot{kEnemyShotBit, kHeroBit | kHeroShotBit};
// A hero's shot that meets enemy shots on its way, and an enemy's beam that no shot can cancel.
inline constexpr CollisionRole kClashingHeroShot{kHeroShotBit, kEnemyBit | kEnemyShotBit};
inline constexpr CollisionRole kEnemyBeam{kEnemyShotBit, kHeroBit};

}  // namespace layers
}  // namespace dusk
