/*
 * Runs delayed calls first and routines second in each Step. Both lists are walked by index up to
 * the size they had at the start, since the code being run may add entries, which then wait for
 * the next Step. Ending an entry only marks it, and the erase after each loop removes it.
 */
#include "engine/time/scheduler.h"

#include <algorithm>

#include "engine/time/time.h"

namespace dusk {
namespace {

// Sixty steps must count as a full second although their sum is rounded.
constexpr double kToleranceSeconds = 1e-4;

bool HasCome(double time) { return Time::Now() + kToleranceSeconds >= time; }

}  // namespace

Scheduler::Task::Task(Component& component, Routine started)
    : owner(&component), epoch(component.routineEpoch_), routine(std::move(started)) {
  innermost = routine.handle_;
  routine.handle_.promise().state = this;
}

// A component that changes its routineEpoch_ ends all routines started before, without a search
// for them.
bool Scheduler::Task::IsLive() const { return !isOver && owner && owner->routineEpoch_ == epoch; }

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  const auto task = std::make_shared<Task>(owner, std::move(routine));
  tasks_.push_back(task);
  // The routine runs at once up to its first wait, before the caller gets the handle.
  Resume(*task);
  return RoutineHandle(task);
}

void Scheduler::Schedule(Component& owner, std::string_view name, float seconds, std::optional<float> periodSeconds,
                         std::function<void()> call) {
  calls_.emplace_back(
      new DelayedCall{&owner, std::string(name), Time::Now() + seconds, Time::Frame(), periodSeconds, std::move(call)});
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
  for (const auto& call : calls_) {
    // Only clears the owner, because Cancel may come from a call that RunDelayedCalls is running
    // at that moment.
    if (call->owner.Get() == &owner && (name.empty() || call->name == name)) call->owner = nullptr;
  }
}

bool Scheduler::IsScheduled(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(calls_,
                             [&](const auto& call) { return call->owner.Get() == &owner && call->name == name; });
}

void Scheduler::Step() {
  RunDelayedCalls();
  RunRoutines();
}

void Scheduler::Resume(Task& task) {
  Guard(task.owner.Get(), [&] {
    task.innermost.resume();
    if (!task.routine.handle_.done()) return;
    // Must come before await_resume, which rethrows the routine's error.
    task.isOver = true;
    task.routine.await_resume();
  });
}

void Scheduler::RunDelayedCalls() {
  for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
    DelayedCall& call = *calls_[i];
    const Component* owner = call.owner.Get();
    if (!owner || !HasCome(call.dueTime) || call.scheduledFrame == Time::Frame()) continue;
    if (call.periodSeconds) {
      // Counts from the due time, not from now, so delays do not add up: due at 2.0 with a period
      // of 0.5, a call run at 2.01 is next due at 2.5.
      call.dueTime += *call.periodSeconds;
    } else {
      // Cleared before the call runs, so IsScheduled no longer finds it and the call may schedule
      // its own name again.
      call.owner = nullptr;
    }
    Guard(owner, call.call);
  }
  std::erase_if(calls_, [](const auto& call) { return !call->owner; });
}

void Scheduler::RunRoutines() {
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    if (!HasCome(task.notBeforeTime) || Time::Frame() < task.notBeforeFrame || !task.IsLive()) continue;
    bool isReady = true;
    if (task.condition) {
      // A condition that throws ends its routine, or the error would repeat every frame.
      task.isOver = true;
      Guard(task.owner.Get(), [&] {
        isReady = task.condition();
        task.isOver = false;
      });
    }
    if (isReady && task.IsLive()) Resume(task);
  }
  std::erase_if(tasks_, [](const auto& task) { return !task->IsLive(); });
}

}  // namespace dusk
