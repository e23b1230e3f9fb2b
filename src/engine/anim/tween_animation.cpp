/*
 * Builds a tween from authored fields and steers it through the handle tween_, on direct calls, by
 * id over a subtree, or on enable or start as autoPlay says. Restart goes through Rewind, so the
 * former tween is dead before a new one takes its place.
 */
#include "engine/anim/tween_animation.h"

namespace dusk {
namespace {

void ForId(Ref<Object> root, std::string_view id, void (TweenAnimation::*operation)()) {
  for (const auto animation : root->GetAllInChildren<TweenAnimation>(true)) {
    if (animation->id == id) (*animation.*operation)();
  }
}

}  // namespace

void TweenAnimation::RestartById(Ref<Object> root, std::string_view id) { ForId(root, id, &TweenAnimation::Restart); }

void TweenAnimation::RewindById(Ref<Object> root, std::string_view id) { ForId(root, id, &TweenAnimation::Rewind); }

void TweenAnimation::Play() {
  tween_.Play();
  // Resuming a finished or killed tween has no effect, so if it still isn't playing a new one is
  // needed.
  if (!tween_.IsPlaying()) Restart();
}

void TweenAnimation::Restart() {
  Rewind();
  // The fields are copied here, so later changes to them show at the next Restart.
  tween_ = Animate(this, seconds, apply).Ease(ease).Delay(delaySeconds).Loops(loops, loopType).Id(id);
  tween_.OnComplete(this, onComplete);
}

void TweenAnimation::Rewind() {
  tween_.Kill();
  apply(0);
}

void TweenAnimation::OnEnable() {
  if (autoPlay == AutoPlay::OnEnable) Restart();
}

void TweenAnimation::Start() {
  if (autoPlay == AutoPlay::OnStart) Restart();
}

// It will begin anew when it is next seen, so it need not run unseen.
void TweenAnimation::OnDisable() {
  if (autoPlay == AutoPlay::OnEnable) tween_.Kill();
}

}  // namespace dusk
