// How much memory this process holds, as the kernel counts it.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace dusk::playtest {

inline double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == field) status >> kilobytes;
  }
  return kilobytes / 1024;
}

inline double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
inline double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

}  // namespace dusk::playtest
