// Picks one outcome among several: an index comes out with the odds of its weight against the sum of all weights.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace dusk {

// The index on which a value from 0 to 1 falls; the last one when it falls on none, and -1 for no weights.
int IndexByWeight(std::span<const float> weights, float value);

class RandomByWeight : public Component {
 public:
  static int Choose(std::span<const float> weights);
  static int SpawnByWeight(std::span<const float> weights) { return Choose(weights); }
  static std::vector<float> arrayCreate(int count) { return std::vector<float>(count); }

  // 0 with the given odds in percent, else 1.
  int RandomTwoElement(int percent) { return RandomTwoSetElement(percent, 100.f - percent); }
  int RandomTwoSetElement(float a, float b) { return Draw({a, b}); }
  int RandomThreeSetElement(float a, float b, float c) { return Draw({a, b, c}); }
  int RandomFourElement(float a, float b, float c, float d) { return Draw({a, b, c, d}); }
  int RandomFiveElement(float a, float b, float c, float d, float e) { return Draw({a, b, c, d, e}); }
  int RandomSixElement(float a, float b, float c, float d, float e, float f) { return Draw({a, b, c, d, e, f}); }
  int RandomWheel() { return Draw({1, 4, 10, 5, 7, 7, 8, 7, 25, 25}); }
  int RandomHitState() { return Draw({50, 15, 15, 20}); }
  // Draws over `Example` and logs the result.
  void ExampleRandom();

  int randomObjectIndex = 0;
  std::vector<float> Example;
  std::vector<float> arrayOfRandom;  // The weights of the latest draw.

 private:
  int Draw(std::initializer_list<float> weights);
};

// Lets a developer try a set of weights: each press of the space bar logs a draw.
class ProbCalculate : public Component {
 public:
  static int Choose(std::span<const float> weights) { return RandomByWeight::Choose(weights); }

  void Update() override;

  std::vector<float> probArray;
  int indexSpawn = 0;
};

namespace tools {
using dusk::ProbCalculate;
}

}  // namespace dusk
