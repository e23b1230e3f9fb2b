// A wait that goes on while the game is off: its end, on the tamper-resistant clock, is kept under a settings key.
#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/date_time.h"

namespace dusk {

class Cooldown {
 public:
  explicit Cooldown(std::string_view key) : key_(key) {}

  void Start(float seconds);
  // Takes up the stored end. One that has passed, or that is no time, is cleared.
  void Load();
  // Clears the key once the end has passed, and answers whether it just did.
  bool Expire();

  bool IsRunning() const { return end_.has_value(); }
  int SecondsLeft() const;

 private:
  void Clear();

  std::string_view key_;
  std::optional<DateTime> end_;
};

}  // namespace dusk
