// Sets the draw order of its object's graphic when it starts.
#pragma once

#include <string>

#include "engine/render/graphic.h"
#include "engine/scene/object.h"

namespace dusk {

class SortingLayer : public Component {
 public:
  void Start() override {
    const Ref<Graphic> graphic = Self()->Get<Graphic>();
    graphic->sortingLayer = sortingLayerName;
    graphic->sortingOrder = sortingOrder;
  }

  std::string sortingLayerName;
  int sortingOrder = 0;
};

}  // namespace dusk
