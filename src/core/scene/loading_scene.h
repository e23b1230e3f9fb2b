// Holds the start-up scene for a second, then loads the menu.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace dusk {

class LoadingScene : public Component {
 public:
  float progress = 0;

  void Start() override;
  Routine loadAsync(std::string sceneName);
};

}  // namespace dusk
