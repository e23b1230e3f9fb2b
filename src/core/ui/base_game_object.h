// The root of every screen, popup and menu button: a component that can also be offered a key.
#pragma once

#include "engine/input/input_event.h"
#include "engine/scene/component.h"

namespace dusk {

class BaseGameObject : public Component {
 public:
  // True when it has handled the key.
  virtual bool ProcessKey(KeyCode /*key*/) { return false; }
};

}  // namespace dusk
