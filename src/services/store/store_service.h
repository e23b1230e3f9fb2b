// What the game needs of a store. Every `Buy` ends in one report, on the main thread.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.h"

namespace dusk {

class StoreService : public Component {
 public:
  using PriceList = std::map<std::string, std::string, std::less<>>;

  // The price text of every product that it sells, by product identifier.
  virtual PriceList Prices() const = 0;
  virtual void Buy(const std::string& productId) = 0;

  // A store that may report one purchase again gives its receipt each time; a repeat is then granted once.
  std::function<void(const std::string& productId, const std::string& transactionId)> onCompleted;
  std::function<void()> onFailed;
};

}  // namespace dusk
