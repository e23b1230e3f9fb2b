#pragma once

#include "engine/time/random.h"

namespace dusk::RandomList {

// Any element, each with the same odds. Throws on an empty list.
template <class List>
const auto& RandomElement(const List& list) {
  return Random::Pick(list);
}

}  // namespace dusk::RandomList
