// What makes a reward pop.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "rewards/reward_item.h"
#include "widgets/widget.h"

namespace dusk {

class AudioSource;
class CanvasGroup;
class TweenAnimation;

// The picture of a kind of reward: one of it, or a pile where there is such a picture.
kit::Icon IconOf(RewardType type);
kit::Icon PileOf(RewardType type);
// The piles of all kinds, by `RewardType`.
std::vector<Sprite> RewardPiles();

// A closed popup that is darker than others, for a prize with no panel behind it.
kit::Widget<CanvasGroup> PrizeStage(Ref<Object> parent, std::string name);
// A burst of paper each time it is activated.
kit::Widget<Object> Confetti(Ref<Object> parent);
// Turning rays and a glow, to go behind a prize.
kit::Widget<Object> Halo(Ref<Object> parent, float side, Color color = kit::kGold);
// An animation that springs the object from nothing to its full size.
Ref<TweenAnimation> AddSpring(Ref<Object> object, float seconds);
Ref<AudioSource> AddSound(Ref<Object> object, AudioClip clip);

}  // namespace dusk
