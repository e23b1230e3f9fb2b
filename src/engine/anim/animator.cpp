/*
 * Plays one named state at a time by moving a clock along it, showing the pose and making the
 * event calls passed on the way. Play picks the state and resets the clock; LateUpdate advances it
 * and may call Play for the state that follows. Until the first Play the animator counts as
 * finished, which keeps LateUpdate from using the null current state.
 */
#include "engine/anim/animator.h"

#include "engine/math.h"
#include "engine/time/time.h"

namespace dusk {

void Animator::AddState(std::string name, AnimatorState state) { states_[std::move(name)] = std::move(state); }

void Animator::Play(std::string_view name, float fraction) {
  const auto found = states_.find(name);
  if (found == states_.end()) throw std::runtime_error("there is no animator state \"" + std::string(name) + "\"");
  // The pointer stays good when more states are added, since a map does not move its entries.
  current_ = &found->second;
  currentName_ = found->first;
  time_ = fraction * current_->seconds;
  isFinished_ = false;
  ++playCount_;
  Show();
}

void Animator::OnEnable() {
  if (!defaultState.empty()) Play(defaultState);
}

void Animator::LateUpdate() {
  const float step = speed * (usesUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
  if (isFinished_ || step <= 0) return;
  const AnimatorState& state = *current_;
  const float from = time_;
  time_ += step;
  const bool hasEnded = time_ >= state.seconds;
  isFinished_ = hasEnded && !state.loops;
  Show();

  // An event's call may itself play a state, even the same one again. The changed count shows
  // that, and the rest of the old state's events are dropped.
  const int playCount = playCount_;
  for (const AnimatorEvent& event : state.events) {
    // Calls events from the old time up to, but not including, the new one; at the end the
    // remaining ones go too. In a state of 1 second, a step from 0.9 to 1.1 still calls an event
    // at 1.
    if (event.seconds < from || (event.seconds >= time_ && !hasEnded)) continue;
    event.call();
    if (playCount != playCount_) return;
  }
  // A loop restarts at exactly 0, and the time past the end is dropped.
  if (hasEnded && state.loops) time_ = 0;
  if (isFinished_ && !state.next.empty()) Play(state.next);
}

void Animator::Show() const {
  // A state without length shows its end, which also avoids dividing by 0.
  if (current_->sample) current_->sample(current_->seconds > 0 ? Clamp01(time_ / current_->seconds) : 1);
}

}  // namespace dusk
