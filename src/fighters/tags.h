// The tags by which a fighter knows what has touched it.
#pragma once

#include <string_view>

namespace dusk::tags {

inline constexpr std::string_view kHeroSingle = "player_skillsingle";
inline constexpr std::string_view kHeroMulti = "player_skillMuti";
inline constexpr std::string_view kHeroSpecial1 = "player_skillspecial1";
inline constexpr std::string_view kHeroSpecial2 = "player_skillspecial2";
inline constexpr std::string_view kHeroFinal = "player_skillspecial3";
inline constexpr std::string_view kHeroMelee = "player_atkMelee";

inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kEnemySingle = "enemy_skillsingle";
inline constexpr std::string_view kEnemyMulti = "enemy_skillmulti";
inline constexpr std::string_view kEnemySpecial = "enemy_skillspecial";
// Harmless themselves: they carry the damage of skill 1 or 3 for the hit areas under them.
inline constexpr std::string_view kEnemyCarrier1 = "ene_1";
inline constexpr std::string_view kEnemyCarrier3 = "ene_3";

inline constexpr std::string_view kItemMana = "item_rgmana";
inline constexpr std::string_view kItemHealth = "item_rghealth";
inline constexpr std::string_view kItemAll = "item_rgall";
inline constexpr std::string_view kItemCoin = "item_rgcoin";
inline constexpr std::string_view kItemShield = "item_khien";

constexpr bool IsEnemyShot(std::string_view tag) {
  return tag == kEnemySingle || tag == kEnemyMulti || tag == kEnemySpecial;
}

}  // namespace dusk::tags
