/*
 * Sells catalogue items through a confirmation sheet, whose buttons report the outcome.
 */
#include "services/store/local_store.h"

#include <fmt/core.h>

#include "services/store/catalog.h"

namespace dusk {

// A product of 5 dollars shows as "$4.99".
std::string LocalStore::PriceText(int itemId) { return fmt::format("${}.99", kProducts.at(itemId).dollars - 1); }

void LocalStore::Confirm() {
  if (cover_.Hide()) onCompleted(productId_, fmt::format("test-{}", ++sales_));
}

void LocalStore::Cancel() {
  if (cover_.Hide()) onFailed();
}

StoreService::PriceList LocalStore::Prices() const {
  PriceList prices;
  for (int itemId = 0; itemId < item::kCount; ++itemId) {
    // Unused ids have 0 dollars and would read "$-1.99".
    if (KindOfItem(itemId) != ItemKind::None) prices.emplace(ProductIdOf(itemId), PriceText(itemId));
  }
  return prices;
}

void LocalStore::Buy(const std::string& productId) {
  const std::optional<int> itemId = ItemOfProduct(productId);
  // Refusing is also a report, so the buyer's wait ends when another cover is up.
  if (!itemId || GameCover::IsAnyShown()) return onFailed();
  productId_ = productId;
  cover_.Show(buildSheet(this, *itemId));
}

}  // namespace dusk
