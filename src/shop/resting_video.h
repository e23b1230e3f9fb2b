// A rewarded video that rests for a while after it has paid, and the panel that counts the rest down.
#pragma once

#include <string>

#include "engine/scene/object.h"
#include "shop/cooldown.h"

namespace dusk {

class Text;

struct RestingVideo {
  // Asks for the video, unless it rests.
  void Watch() const;
  // Shows the panel with the time left, for as long as there is any.
  void Draw(std::string (*clockText)(int seconds));

  int rewardId;
  Cooldown cooldown;
  Ref<Object> panel{};
  Ref<Text> label{};
};

}  // namespace dusk
