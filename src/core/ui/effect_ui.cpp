/*
 * Starts scale and fade tweens on a graphic and ties the closing action to one of them, so that it
 * does not run once for each.
 */
#include "core/ui/effect_ui.h"

#include "engine/anim/tween.h"

namespace dusk::EffectUI {
namespace {

// The graphic itself is handed over as the owner of the closing call.
void Then(Tween tween, Ref<Graphic> graphic, Callback action) {
  if (action) tween.OnComplete(graphic, std::move(action));
}

}  // namespace

void EffImageManager::Scale(Ref<Graphic> graphic, float value, float time, Callback action) {
  Then(ScaleTo(graphic->Self(), value, time), graphic, std::move(action));
}

void EffImageManager::Fade(Ref<Graphic> graphic, float value, float time, Callback action) {
  Then(FadeTo(graphic, value, time), graphic, std::move(action));
}

// Both tweens start together. With a scaling of 1 second and a fade of 2, the action comes after 1
// second, while the fade is still running.
void EffImageManager::ScaleAndFade(Ref<Graphic> graphic, float valueScale, float timeScale, float valueFade,
                                   float timeFade, Callback action) {
  Fade(graphic, valueFade, timeFade);
  Scale(graphic, valueScale, timeScale, std::move(action));
}

void EffImageManager::ScaleAndFadeAndLoop(Ref<Graphic> graphic, float valueScale, float timeScale, float valueFade,
                                          float timeFade, int loop, Callback action) {
  // This fade gets no action; the scaling below carries it.
  FadeTo(graphic, valueFade, timeFade).Ease(Ease::Linear).Loops(loop);
  Then(ScaleTo(graphic->Self(), valueScale, timeScale).Ease(Ease::Linear).Loops(loop), graphic, std::move(action));
}

}  // namespace dusk::EffectUI
