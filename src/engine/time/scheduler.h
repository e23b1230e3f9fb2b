// Runs the components' delayed calls and routines. The game reaches it through Component.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/service.h"

namespace dusk {

class Scheduler : public Service<Scheduler> {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  void Schedule(Component& owner, std::string_view name, float seconds, std::optional<float> periodSeconds,
                std::function<void()> call);
  void Cancel(const Component& owner, std::string_view name);
  bool IsScheduled(const Component& owner, std::string_view name) const;

  void Step();

 private:
  // The state that a routine's promises point to, so it must keep its address while the routine
  // exists.
  struct Task : RoutineState {
    Task(Component& component, Routine started);
    bool IsLive() const;

    Ref<Component> owner;
    // The owner's routineEpoch_ at the start; the task is live only while the two match.
    std::uint32_t epoch;
    Routine routine;
  };

  struct DelayedCall {
    Ref<Component> owner;
    std::string name;
    double dueTime;
    // Keeps a call from running in the frame that scheduled it, even with no delay.
    std::int64_t scheduledFrame;
    std::optional<float> periodSeconds;
    std::function<void()> call;
  };

  static void Resume(Task& task);
  void RunDelayedCalls();
  void RunRoutines();

  // Shared so that a RoutineHandle can watch a task weakly and find it gone.
  std::vector<std::shared_ptr<Task>> tasks_;
  std::vector<std::unique_ptr<DelayedCall>> calls_;
};

}  // namespace dusk
