// How an outside service's threads reach the game, which runs on one.
#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace dusk {

// An event that any thread may raise. Handlers run on that thread; none is running or will run once its owner has
// unsubscribed.
template <class Event>
class EventSource {
 public:
  void Subscribe(const void* owner, std::function<void(const Event&)> handler) {
    const std::lock_guard lock(mutex_);
    handlers_.emplace_back(owner, std::move(handler));
  }

  void Unsubscribe(const void* owner) {
    const std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [owner](const auto& entry) { return entry.first == owner; });
  }

  void Raise(const Event& event) {
    const std::lock_guard lock(mutex_);
    for (const auto& entry : std::vector(handlers_)) entry.second(event);
  }

 private:
  std::recursive_mutex mutex_;
  std::vector<std::pair<const void*, std::function<void(const Event&)>>> handlers_;
};

// Any thread posts, and the main thread collects once a frame.
template <class Letter>
class Mailbox {
 public:
  void Post(Letter letter) {
    const std::lock_guard lock(mutex_);
    letters_.push_back(std::move(letter));
  }

  std::vector<Letter> Collect() {
    const std::lock_guard lock(mutex_);
    return std::exchange(letters_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<Letter> letters_;
};

}  // namespace dusk
