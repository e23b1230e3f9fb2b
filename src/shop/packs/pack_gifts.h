// The five amounts of the money pack that a screen presents.
#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace dusk {

class Text;

struct PackGifts {
  void TakeGiftsOf(int pack);
  // Writes "+" and each amount, in order.
  void WriteGifts(const std::vector<Ref<Text>>& labels) const;

  int value_Gift1 = 0;  // coins
  int value_Gift2 = 0;  // gems
  int value_Gift3 = 0;  // beans
  int value_Gift4 = 0;  // HP boosters
  int value_Gift5 = 0;  // DMG boosters, or capsules of each kind
};

}  // namespace dusk
