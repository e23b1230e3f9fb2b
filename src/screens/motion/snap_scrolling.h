// The content of a horizontal scroll view: a row of panels that comes to rest on the nearest one, and shows each panel
// larger the nearer it is to the centre.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object.h"

namespace dusk {

class ScrollRect;

class SnapScrolling : public Component {
 public:
  void Start() override;
  void FixedUpdate() override;
  // The scroll view is pressed, or released.
  void Scrolling(bool isPressed);

  int panCount = 0;
  int panOffset = 0;  // The gap between panels.
  float snapSpeed = 10, scaleOffset = 1, scaleSpeed = 10;
  std::function<Ref<Object>(Ref<Object> parent)> makePanel;
  Ref<ScrollRect> scrollRect;

  std::vector<Ref<Object>> instPans;
  std::vector<float> pansPos;  // The content's x that centres each panel.
  int selectedPanID = 0;
  bool isScrolling = false;
};

}  // namespace dusk
