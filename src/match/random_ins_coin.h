// Now and then sends a coin flying across the field, for the hero to catch.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace dusk {

class RandomInsCoin : public Component {
 public:
  void Start() override;

  Ref<Object> pos;
  Template obj_Coin;

 private:
  void Drop();
};

}  // namespace dusk
