// Letter case of UTF-8 text, the same in every locale. A malformed byte becomes the replacement character.
#pragma once

#include <string>
#include <string_view>

namespace dusk {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
// The first character in upper case and the rest in lower case.
std::string ToSentenceCase(std::string_view text);
// Each word capitalised; a word that is all capitals, such as "VIP", stays as it is.
std::string ToTitleCase(std::string_view text);

}  // namespace dusk
