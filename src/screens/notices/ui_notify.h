// The toast: one short message that leaves by itself.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace dusk {

class Text;

class UINotify : public Component {
 public:
  // A time above 0 also becomes the time of later messages.
  virtual void Init(std::string text, float seconds = 0);
  void FadeOut();
  void Close();

  float timeToLive = 1;
  Ref<Text> txtNotify;
};

}  // namespace dusk
