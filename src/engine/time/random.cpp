/*
 * Draws all numbers from one generator, so an added or dropped call shifts the results of the
 * later ones.
 */
#include "engine/time/random.h"

#include <random>

namespace dusk {

struct Random::Generator {
  std::mt19937_64 bits;
};

Random::Random(std::uint64_t seed) : generator_(new Generator{std::mt19937_64(seed)}) {}

Random::~Random() = default;

float Random::Value() { return std::uniform_real_distribution<float>()(Get().generator_->bits); }

int Random::Between(int a, int b) {
  return std::uniform_int_distribution<int>(std::min(a, b), std::max(a, b))(Get().generator_->bits);
}

// Points of the cube outside the sphere are thrown away, which keeps the rest evenly spread; about
// half pass.
Vec3 Random::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace dusk
