// Keeps the label on its object showing the store's price of one product, in the player's currency.
#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace dusk {

class Text;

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
