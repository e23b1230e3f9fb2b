// Names pictures that may be shown at any moment. While it is active, their pages are loaded in the background and
// kept, so that the first frame to draw one does not wait for the disk. Pictures that only a later moment of the scene
// shows get just the memory of their pages at first, which the first frame of a scene may take the time to make, and
// are loaded once `sprites` names them: on software GL, touching fresh memory for a large page costs milliseconds. That
// memory goes as soon as nothing names the page.
#pragma once

#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace dusk {

class Preload final : public Component {
 public:
  explicit Preload(std::vector<Sprite> pictures = {}) : sprites(std::move(pictures)) {}

  // Any one sprite stands for its whole page.
  std::vector<Sprite> sprites;
  std::vector<Sprite> later;
};

}  // namespace dusk
