// The built-in store: it sells the whole catalogue, asks for a confirmation and charges nothing.
#pragma once

#include "services/game_cover.h"
#include "services/store/store_service.h"

namespace dusk {

class LocalStore : public StoreService {
 public:
  // Builds the inactive confirmation sheet of an item.
  std::function<Ref<Object>(Ref<LocalStore>, int itemId)> buildSheet;

  static std::string PriceText(int itemId);

  // The sheet's buttons.
  void Confirm();
  void Cancel();

  PriceList Prices() const override;
  void Buy(const std::string& productId) override;

 private:
  GameCover cover_;
  std::string productId_;
  int sales_ = 0;
};

}  // namespace dusk
