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

}  // namespace dusk
