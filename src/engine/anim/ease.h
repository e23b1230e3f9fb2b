// Easing curves. Each maps 0 to 0 and 1 to 1; the back and elastic ones overshoot on the way.
#pragma once

namespace dusk {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
  Step,
};

float Eased(Ease ease, float t);

}  // namespace dusk
