// Scales and fades a picture, a label or a sprite. The action follows the scaling, or the fade when nothing scales.
#pragma once

#include <functional>

#include "engine/render/graphic.h"

namespace dusk::EffectUI {

using Callback = std::function<void()>;

struct EffImageManager {
  static void Scale(Ref<Graphic> graphic, float value, float time, Callback action = {});
  static void Fade(Ref<Graphic> graphic, float value, float time, Callback action = {});
  static void ScaleAndFade(Ref<Graphic> graphic, float valueScale, float timeScale, float valueFade, float timeFade,
                           Callback action = {});
  // At an even pace, and `loop` times over from the start.
  static void ScaleAndFadeAndLoop(Ref<Graphic> graphic, float valueScale, float timeScale, float valueFade,
                                  float timeFade, int loop, Callback action = {});
};

// All three are graphics to the engine.
using EffTextManager = EffImageManager;
using EFFSpriteManager = EffImageManager;

}  // namespace dusk::EffectUI
