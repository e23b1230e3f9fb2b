// Lets the pointer draw straight lines into the world, each of which becomes solid when it is let go.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace dusk {

class LineRenderer;

class DrawLineRender : public Component {
 public:
  void Update() override;

  Ref<LineRenderer> line;  // The one being drawn.
  Vec3 mousePos{0}, startPos{0}, endPos{0};

 private:
  void BeginLine();
  void FinishLine();
};

}  // namespace dusk
