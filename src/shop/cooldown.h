// A wait that goes on while the game is off: its end, on the tamper-resistant clock, is kept under a settings key.
#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/date_time.h"

namespace dusk {

class Cooldown {
 public:
  // How the end is written.
  enum class Form { Readable, Packed };

  explicit Cooldown(std::string_view key, Form form = Form::Readable) : key_(key), form_(form) {}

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
  Form form_;
  std::optional<DateTime> end_;
};

}  // namespace dusk
