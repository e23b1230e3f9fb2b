// Holds the faces of the transformation button for whoever needs them.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace dusk {

class SpriteManager : public Component {
 public:
  static inline Ref<SpriteManager> instance;

  void Start() override {
    if (!instance) instance = this;
  }

  std::vector<Sprite> lstbtn_Transform;
};

}  // namespace dusk
