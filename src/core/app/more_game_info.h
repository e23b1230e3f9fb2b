// Picks one of the maker's other games to recommend. Fill both lists, to the same length, before `Init`.
#pragma once

#include <string>
#include <vector>

#include "engine/time/random.h"

namespace dusk {

struct MoreGameInfo {
  static void Init() { index = Random::Below(static_cast<int>(listLink.size())); }
  static const std::string& GetName() { return listName.at(index); }
  static const std::string& GetLink() { return listLink.at(index); }

  static inline std::vector<std::string> listLink;
  static inline std::vector<std::string> listName;
  static inline int index = 0;
};

}  // namespace dusk
