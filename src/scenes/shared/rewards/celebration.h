// What makes a reward pop.
#pragma once

#include "engine/audio/audio_clip.h"
#include "widgets/widget.h"

namespace dusk {

class AudioSource;
class TweenAnimation;

// A burst of paper each time it is activated.
kit::Widget<Object> Confetti(Ref<Object> parent);
// Turning rays and a glow, to go behind a prize.
kit::Widget<Object> Halo(Ref<Object> parent, float side, Color color = kit::kGold);
// An animation that springs the object from nothing to its full size.
Ref<TweenAnimation> AddSpring(Ref<Object> object, float seconds);
Ref<AudioSource> AddSound(Ref<Object> object, AudioClip clip);

}  // namespace dusk
