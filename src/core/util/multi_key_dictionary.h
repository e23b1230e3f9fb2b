// A dictionary addressed by two keys. Subscripting with a new first key adds an empty inner dictionary under it.
#pragma once

#include <unordered_map>

namespace dusk {

template <class T1, class T2, class T3>
class MultiKeyDictionary : public std::unordered_map<T1, std::unordered_map<T2, T3>> {
 public:
  // Adds nothing.
  bool ContainsKey(const T1& key1, const T2& key2) const {
    const auto inner = this->find(key1);
    return inner != this->end() && inner->second.contains(key2);
  }
};

}  // namespace dusk
