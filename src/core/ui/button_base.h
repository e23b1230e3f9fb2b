// A button that is open for use or closed. Subclasses show the difference.
#pragma once

#include "core/ui/base_game_object.h"

namespace dusk {

class Image;

class ButtonBase : public BaseGameObject {
 public:
  virtual void Open() { isOpen = true; }
  virtual void Close() { isOpen = false; }

  bool isOpen = false;
  Ref<Image> imgBtn;
};

}  // namespace dusk
