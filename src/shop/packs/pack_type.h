// The seven money packs by name. What they hold is in the store's catalogue, in the order of `kPackTypes`.
#pragma once

#include <array>

#include "services/store/catalog.h"

namespace dusk {

enum class PackType { None, Starter, Super, Perfect, Incredible, Ultra, Unbelievable, Invincible };

inline constexpr std::array kPackTypes{PackType::Starter,    PackType::Super,        PackType::Ultra,
                                       PackType::Incredible, PackType::Unbelievable, PackType::Invincible,
                                       PackType::Perfect};
inline constexpr int kPackCount = static_cast<int>(kMoneyPacks.size());
inline constexpr int kFirstSpecialPack = 4;

constexpr bool IsPack(int pack) { return pack >= 0 && pack < kPackCount; }

// What the pack's contents would cost in the currency shop, at the best rates that its own price can buy there.
int WorthInDollars(int pack);
// How much more that is than its price, to the ten below.
int ExtraPercent(int pack);

}  // namespace dusk
