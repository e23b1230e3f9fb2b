// The game's languages. A language's name is also the name of its table, and its number is what the store keeps.
#pragma once

#include <array>
#include <string_view>

namespace dusk {

enum class LanguageChoose { English, Vietnamese, Portuguese, Spanish, Japanese, Italian };

inline constexpr std::array<std::string_view, 6> kLanguageNames{"English", "Vietnamese", "Portuguese",
                                                                "Spanish", "Japanese",   "Italian"};
inline constexpr int kLanguageCount = kLanguageNames.size();

constexpr std::string_view LanguageName(LanguageChoose language) {
  return kLanguageNames.at(static_cast<int>(language));
}

}  // namespace dusk
