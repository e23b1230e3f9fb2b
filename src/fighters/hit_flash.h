// Tints a fighter's figure for a moment when it is struck.
#pragma once

#include "engine/anim/tween.h"
#include "engine/render/graphic.h"

namespace dusk {

class HitFlash : public Component {
 public:
  HitFlash(Ref<Graphic> figure, Color tint) : figure_(figure), tint_(tint) {}

  void Play() {
    constexpr float kFadeSeconds = 0.25f;
    fade_.Kill();
    figure_->color = tint_;
    fade_ = TweenField(figure_, &Graphic::color, kWhite, kFadeSeconds).Ease(Ease::InQuad);
  }

 private:
  Ref<Graphic> figure_;
  Color tint_;
  Tween fade_;
};

}  // namespace dusk
