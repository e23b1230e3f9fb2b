/*
 * Draws by weight: the draws all go through Choose to IndexByWeight, which holds the arithmetic,
 * and the components keep the weights and the last logged result.
 */
#include "core/random/random_by_weight.h"

#include <numeric>

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/time/random.h"

namespace dusk {

int IndexByWeight(std::span<const float> weights, float value) {
  const int count = static_cast<int>(weights.size());
  // With weights 10, 20, 30, 40 and value 0.5, draw starts at 50, drops to 40 and 20, and 20 < 30
  // gives index 2.
  float draw = std::accumulate(weights.begin(), weights.end(), 0.f) * value;
  for (int i = 0; i < count; ++i) {
    // The strict comparison lets a weight of zero be passed over, even when draw is 0.
    if (draw < weights[i]) return i;
    draw -= weights[i];
  }
  return count - 1;
}

int RandomByWeight::Choose(std::span<const float> weights) { return IndexByWeight(weights, Random::Value()); }

int RandomByWeight::Draw(std::initializer_list<float> weights) {
  arrayOfRandom = weights;
  return Choose(arrayOfRandom);
}

void RandomByWeight::ExampleRandom() {
  Example = {10, 20, 30, 40};
  randomObjectIndex = Choose(Example);
  Log::Info("{}", randomObjectIndex);
}

void ProbCalculate::Update() {
  if (!Input::Get().GetKeyDown(KeyCode::Space)) return;
  indexSpawn = Choose(probArray);
  Log::Info("{}", indexSpawn);
}

}  // namespace dusk
