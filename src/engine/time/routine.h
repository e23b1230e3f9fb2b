// Routines: timed behaviour written top to bottom, as coroutines that a component starts and owns.
//
//   Routine Banner::Show(int title) {
//     co_await Seconds(2);
//     co_await FadeOut();  // another Routine
//   }
//
// Every wait lasts at least one frame. Take arguments by value, and never write a capturing lambda as a routine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace dusk {

// What a started routine is waiting for, and where it goes on.
struct RoutineState {
  std::coroutine_handle<> innermost;
  std::int64_t notBeforeFrame = 0;
  double notBeforeTime = 0;
  std::function<bool()> condition;
  bool isOver = false;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Awaiting a routine runs it as part of the caller.
  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend class Scheduler;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Lets whoever started a routine stop it. Dropping the handle stops nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool IsRunning() const;
  void Stop();

 private:
  std::weak_ptr<RoutineState> state_;
};

class [[nodiscard]] Wait : public std::suspend_always {
 public:
  Wait(float seconds, std::int64_t frames, std::function<bool()> condition)
      : seconds_(seconds), frames_(frames), condition_(std::move(condition)) {}

  void await_suspend(Routine::Handle routine);

 private:
  float seconds_;
  std::int64_t frames_;
  std::function<bool()> condition_;
};

Wait NextFrame();
// Scaled time, which slow motion stretches.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> condition);

}  // namespace dusk
