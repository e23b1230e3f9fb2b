// Time that is left, as the labels of countdowns show it.
#pragma once

#include <string>

namespace dusk {

// "05:07:09" below one day, "2d 05h" from there on.
std::string RemainingTimeText(double seconds);

// "29:07:09": the hours run on past a day.
std::string ClockText(int seconds);
// "7:05:09": the same, with the hours not padded.
std::string ShortClockText(int seconds);

}  // namespace dusk
