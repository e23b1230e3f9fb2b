/*
 * Splits whole seconds into clock or day fields by integer division, which drops what is left
 * over.
 */
#include "core/time/time_text.h"

#include <fmt/core.h>

#include "engine/math.h"

namespace dusk {

std::string RemainingTimeText(double seconds) {
  const int whole = ToInt(seconds);
  const int hours = whole / 3600;
  // 190800 seconds are 53 hours, shown as "2d 05h"; minutes are dropped.
  return hours < 24 ? ClockText(whole) : fmt::format("{}d {:02}h", hours / 24, hours % 24);
}

std::string ClockText(int seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string ShortClockText(int seconds) {
  return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace dusk
