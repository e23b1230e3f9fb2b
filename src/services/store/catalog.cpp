/*
 * Maps item ids to kinds, store products and heroes, using the product table and the id ranges.
 */
#include "services/store/catalog.h"

namespace dusk {

ItemKind KindOfItem(int itemId) {
  // Drops ids outside the table and the unused 22 and 24, so the range tests below need not
  // exclude them: 22 would otherwise count as gems.
  if (ProductIdOf(itemId).empty()) return ItemKind::None;
  if (itemId < item::kFirstBeanPack) return ItemKind::Coins;
  if (itemId < item::kFirstGemPack) return ItemKind::Beans;
  if (itemId < item::kMorrinPack) return ItemKind::Gems;
  if (itemId == item::kRemoveAds) return ItemKind::RemoveAds;
  if (itemId == item::kDoubleCoins) return ItemKind::DoubleCoins;
  if (itemId >= item::kFirstMoneyPack && itemId < item::kOltarPack) return ItemKind::MoneyPack;
  return ItemKind::HeroPack;
}

std::string_view ProductIdOf(int itemId) {
  return itemId >= 0 && itemId < item::kCount ? kProducts[itemId].id : std::string_view();
}

std::optional<int> ItemOfProduct(std::string_view productId) {
  // An empty identifier must find nothing, though the unused rows hold one too.
  for (int itemId = 0; itemId < item::kCount && !productId.empty(); ++itemId) {
    if (kProducts[itemId].id == productId) return itemId;
  }
  return std::nullopt;
}

Hero HeroOfPack(int itemId) {
  if (itemId == item::kMorrinPack) return Hero::Morrin;
  if (itemId == item::kOltarPack) return Hero::Oltar;
  return itemId == item::kBraskPack ? Hero::Brask : Hero::None;
}

}  // namespace dusk
