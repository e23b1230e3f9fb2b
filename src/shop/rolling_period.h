// A countdown that only urges the player on: when it runs out, another period begins. Its end, on the tamper-resistant
// clock, is kept under a settings key, which is written only then.
#pragma once

#include <string_view>

namespace dusk {

struct RollingPeriod {
  // Begins a period when none is running.
  int SecondsLeft() const;

  std::string_view key;
  int hours;
};

}  // namespace dusk
