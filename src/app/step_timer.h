// Turns the time between pictures into fixed steps of the game, and says how far the picture lies into the next step.
#pragma once

#include <algorithm>
#include <cmath>

namespace dusk {

class StepTimer {
 public:
  static constexpr double kStepsPerSecond = 60;
  static constexpr int kMaxCatchUpSteps = 4;

  // How many steps to play now. Time beyond a few steps is dropped: after a stall the game goes on where it was.
  int Advance(double seconds) {
    double steps = seconds * kStepsPerSecond;
    // On a 60 Hz display, the jitter of measuring would otherwise give now and then no step and then two.
    if (std::abs(steps - 1) < kJitterSteps) steps = 1;
    owed_ += std::min<double>(steps, kMaxCatchUpSteps);
    const int due = static_cast<int>(owed_);
    owed_ -= due;
    return due;
  }

  float Blend() const { return static_cast<float>(owed_); }

 private:
  static constexpr double kJitterSteps = 0.02;

  double owed_ = 0;
};

}  // namespace dusk
