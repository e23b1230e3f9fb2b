// Base of the engine's one-per-run services. Building one makes it reachable through Get() until it is destroyed, so
// the game can call `Time::Delta()` or `Prefs::GetInt()` while tests still build a fresh set for every case.
#pragma once

#include <stdexcept>

namespace dusk {

template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static bool Exists() { return current_ != nullptr; }
  static T& Get() {
    if (!current_) throw std::logic_error("an engine service was used while it is not running");
    return static_cast<T&>(*current_);
  }

 protected:
  Service() : outer_(current_) { current_ = this; }
  ~Service() { current_ = outer_; }

 private:
  static inline Service* current_ = nullptr;
  Service* outer_;
};

}  // namespace dusk
