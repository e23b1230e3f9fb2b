// How a hero is put on show: standing in its own light, or at the centre of a transformation.
#pragma once

#include <span>
#include <vector>

#include "engine/ui/action.h"
#include "scenes/shared/heroes/hero_looks.h"
#include "widgets/widget.h"

namespace dusk {

class AnimAtionHero;
class Skeleton;

// A ring of runes lying flat, to hover over.
kit::Widget<Object> RuneFloor(Ref<Object> parent, Color light, float width);
// Sparks that rise through a box.
kit::Widget<Object> RisingMotes(Ref<Object> parent, Color light, float width, float height);

struct HeroPreview {
  kit::Widget<Object> group;
  Ref<AnimAtionHero> figure;
};

// The hero before turning rays. It gathers light while it transforms, and bursts when it gains a new skin.
HeroPreview BuildHeroPreview(Ref<Object> parent, const HeroLook& look, float scale);

// A whole screen for a transformation. Each label has a tween that stamps it.
struct HeroStage {
  std::vector<Ref<Object>> heroes;  // All hidden, as is the button.
  std::vector<Ref<AnimAtionHero>> figures;
  Ref<Object> card;
  Ref<Text> level, power;
  Ref<Object> ok;
};

HeroStage BuildHeroStage(Ref<Object> page, std::span<const HeroLook> looks, Action ok);

}  // namespace dusk
