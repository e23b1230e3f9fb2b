// The labels that describe a hero, and the base for pictures with behaviour of their own.
#pragma once

#include "engine/scene/component.h"

namespace dusk {

class Text;

struct TextBase {
  Ref<Text> txt1, txtNameheroes, txtPowerHeroes, txtCost;
};

class ImageBase : public Component {};

}  // namespace dusk
