// Keeps the label on its object showing the store's price of one product, in the player's currency.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/component.h"

namespace dusk {

class Text;

// What a price label needs of the in-app store, which defines these.
namespace StorePrices {
void Refresh();
// Empty when the store does not list the product.
std::string TextOf(std::string_view idProduct);
}  // namespace StorePrices

class LocalizePrice : public Component {
 public:
  explicit LocalizePrice(std::string product = {}) : idProduct(std::move(product)) {}

  void Retrieve();

  void Awake() override;
  void OnEnable() override;
  void Start() override { Retrieve(); }

  std::string idProduct;
  Ref<Text> localizePrice;
};

}  // namespace dusk
