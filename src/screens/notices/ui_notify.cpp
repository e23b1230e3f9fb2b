/*
 * Each message restarts the toast: it is shown, its entrance replayed and its closing timed
 * afresh.
 */
#include "screens/notices/ui_notify.h"

#include <utility>

#include "engine/anim/tween_animation.h"
#include "engine/ui/text.h"

namespace dusk {

void UINotify::Init(std::string text, float seconds) {
  // Otherwise the timer of the message before could hide this one early.
  CancelInvoke();
  if (txtNotify) txtNotify->text = std::move(text);
  Self()->SetActive(true);
  if (seconds > 0) timeToLive = seconds;
  After(timeToLive, [this] { Close(); });
  TweenAnimation::RestartById(Self(), "In");
}

void UINotify::FadeOut() { TweenAnimation::RestartById(Self(), "Out"); }

void UINotify::Close() { Self()->SetActive(false); }

}  // namespace dusk
