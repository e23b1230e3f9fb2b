// The game's contact with the store: keeps its price texts, starts purchases, and passes its answers to the facade.
#pragma once

#include <set>
#include <string>

#include "services/store/store_service.h"

namespace dusk {

class KS_IAP : public Component {
 public:
  explicit KS_IAP(Ref<StoreService> store) : store_(store) {}

  static inline Ref<KS_IAP> Current;

  // Asks the store for its price texts again.
  static void LocalizedPrice();
  // The empty text for a product that the store does not list.
  static std::string Localized(std::string_view productId);

  void Buy(std::string_view productId) { store_->Buy(std::string(productId)); }

  void Awake() override;

 private:
  void Complete(const std::string& productId, const std::string& transactionId);

  Ref<StoreService> store_;
  StoreService::PriceList prices_;
  std::set<std::string> completed_;  // A store may repeat a report.
};

}  // namespace dusk
