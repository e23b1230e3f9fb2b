/*
 * Passes control between nested coroutines through the RoutineState they share. Awaiting a routine
 * makes it the innermost one, and its end makes its caller innermost again. A Wait stores its
 * frame, time and condition there for the scheduler to test.
 */
#include "engine/time/routine.h"

#include "engine/math.h"
#include "engine/time/time.h"

namespace dusk {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) const noexcept {
  promise_type& promise = finished.promise();
  // The outermost routine has no caller, so control returns to whoever resumed the coroutine.
  if (!promise.caller) return std::noop_coroutine();
  return promise.state->innermost = promise.caller;
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
  promise_type& promise = handle_.promise();
  promise.caller = caller;
  promise.state = caller.promise().state;
  return promise.state->innermost = handle_;
}

void Routine::await_resume() const {
  if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

bool RoutineHandle::IsRunning() const {
  const auto state = state_.lock();
  return state && !state->isOver;
}

void RoutineHandle::Stop() {
  if (const auto state = state_.lock()) state->isOver = true;
}

void Wait::await_suspend(Routine::Handle routine) {
  RoutineState& state = *routine.promise().state;
  state.notBeforeFrame = Time::Frame() + std::max<std::int64_t>(frames_, 1);
  state.notBeforeTime = Time::Now() + seconds_;
  state.condition = std::move(condition_);
}

Wait NextFrame() { return {0, 1, nullptr}; }

Wait Seconds(float seconds) { return {seconds, 1, nullptr}; }

// The small subtraction absorbs rounding errors: 30.0001 steps become 30 frames, not 31.
Wait RealSeconds(float seconds) { return {0, ToInt(std::ceil(seconds / Time::kStepSeconds - 1e-3f)), nullptr}; }

Wait Until(std::function<bool()> condition) { return {0, 1, std::move(condition)}; }

}  // namespace dusk
