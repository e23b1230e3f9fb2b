/*
 * Each motion starts a tween and hands it to Then, which attaches the closing call if there is
 * one. The forms that take a key wrap it in a call that looks the handler up by name.
 */
#include "core/ui/dialog_handler.h"

#include <stdexcept>

namespace dusk {

void DialogHandler::Awake() {
  if (!rectTransform) rectTransform = Self();
}

void DialogHandler::RunScaleY(float end, float duration, Callback action) {
  Then(ScaleY(rectTransform, end, duration), std::move(action));
}

void DialogHandler::RunScaleXObject(Ref<Object> rec, float end, float duration, Callback action) {
  Then(ScaleX(rec, end, duration), std::move(action));
}

void DialogHandler::RunAnimation(Vec2 end, float duration, Callback action) {
  Then(AnchorMoveTo(rectTransform, end, duration), std::move(action));
}

void DialogHandler::RunAnimationX(float end, float duration, Callback action) {
  RunAnimationXObject(rectTransform, end, duration, std::move(action));
}

void DialogHandler::RunAnimationY(float end, float duration, Callback action) {
  RunAnimationYObject(rectTransform, end, duration, std::move(action));
}

void DialogHandler::RunAnimationXObject(Ref<Object> rec, float end, float duration, Callback action) {
  Then(AnchorMoveX(rec, end, duration), std::move(action));
}

void DialogHandler::RunAnimationYObject(Ref<Object> rec, float end, float duration, Callback action) {
  Then(AnchorMoveY(rec, end, duration), std::move(action));
}

// Handlers are kept under the part of the name after the first dot, so "Shop.Quit" and "Menu.Quit"
// clash.
void DialogHandler::AddAction(const Action& handler) {
  if (!handlers_.Add(handler)) throw std::invalid_argument(handler.name + " is registered already");
}

// The tween is already made when it arrives here; an empty action just leaves it without a closing
// call.
void DialogHandler::Then(Tween tween, Callback action) {
  if (action) tween.OnComplete(this, std::move(action));
}

DialogHandler::Callback DialogHandler::Runner(std::string key) {
  if (key.empty()) return {};
  // The key is looked up when the motion ends, so the handler may be registered meanwhile. A
  // missing one is passed over.
  return [this, key = std::move(key)] { Run(key); };
}

}  // namespace dusk
