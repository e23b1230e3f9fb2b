// The storage interface for whole objects. Everything that this game keeps is a plain setting, so it stores nothing.
#pragma once

#include <string_view>

namespace dusk::SaveLoadHandler {

template <class T>
void Save(std::string_view /*key*/, const T& /*value*/) {}

template <class T>
T Load(std::string_view /*key*/) {
  return T{};
}

inline bool Exist(std::string_view /*key*/) { return false; }
inline void DeleteKey(std::string_view /*key*/) {}

}  // namespace dusk::SaveLoadHandler
