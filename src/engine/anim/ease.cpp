/*
 * Computes easing curves from a few basic ones that start slowly; two helpers mirror those into
 * the forms that end slowly or do both.
 */
#include "engine/anim/ease.h"

#include "engine/math.h"

namespace dusk {
namespace {

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
// Runs below 0 until t is about 0.63, which is the pull back before the move.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }

// Turns the curve half round, so the slow start becomes a slow end.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Fits the curve into the first half and its mirror into the second. Quad gives 0.125 at 0.25 and
// 0.875 at 0.75.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

// A fall and three ever lower hops, all on the same parabola.
float Bounce(float t) {
  // Stretches time so that the last hop ends on 1: at 2.75 it is 0.125 squared plus 0.984375.
  const float x = t * 2.75f;
  if (x < 1) return Quad(x);
  if (x < 2) return Quad(x - 1.5f) + 0.75f;
  if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
  return Quad(x - 2.625f) + 0.984375f;
}

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are set here because not every formula meets them: the elastic one is slightly above
  // 1 at t = 1, and Step reaches 1 only through this check.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
    case Ease::OutBounce: return Bounce(t);
    case Ease::Step: return 0;
  }
  return t;
}

}  // namespace dusk
