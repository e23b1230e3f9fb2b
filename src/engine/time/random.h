// The game's random numbers: one stream from one seed, so that a run can be repeated.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>

#include "engine/math.h"
#include "engine/service.h"

namespace dusk {

class Random : public Service<Random> {
 public:
  explicit Random(std::uint64_t seed);
  ~Random();

  // From 0 to 1.
  static float Value();
  // Between two bounds, given in either order.
  static float Range(float a, float b) { return LerpUnclamped(a, b, Value()); }
  // A whole number with both bounds possible.
  static int Between(int a, int b);
  // From 0 to count - 1; 0 when count is not positive.
  static int Below(int count) { return count > 0 ? Between(0, count - 1) : 0; }
  static Vec3 InsideUnitSphere();
  // Throws on an empty list.
  template <class List>
  static const auto& Pick(const List& list) {
    return list.at(Below(static_cast<int>(std::size(list))));
  }

 private:
  struct Generator;
  std::unique_ptr<Generator> generator_;
};

}  // namespace dusk
