// Returns a pooled effect to the pool once it has had its time.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace dusk {

class DestroyEff : public Component {
 public:
  explicit DestroyEff(float seconds = 1) : time(seconds) {}

  void Start() override {
    After(time, [this] { Pool::Recycle(Self()); });
  }

  float time;
};

}  // namespace dusk
