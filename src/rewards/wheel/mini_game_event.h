// Something that happens in a mini-game, for the scene to listen to.
#pragma once

#include <functional>
#include <vector>

namespace dusk {

template <class... Values>
class MiniGameEvent {
 public:
  void Add(std::function<void(Values...)> listener) { listeners_.push_back(std::move(listener)); }
  void Invoke(Values... values) const {
    for (const auto& listener : listeners_) listener(values...);
  }

 private:
  std::vector<std::function<void(Values...)>> listeners_;
};

}  // namespace dusk
