// While enabled on the main camera's object, shows the world as through a shattered pane: shards that displace the
// picture, with bright cracks between them. Canvases in front of the world stay whole.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace dusk {

class DrawList;

class BrokenGlassFilter : public Component {
 public:
  // Shatters what the list holds so far.
  void Apply(DrawList& list) const;

  Vec2 impact{0.62f, 0.52f};  // in shares of the screen
};

}  // namespace dusk
