/*
 * Changes the case of UTF-8 text by decoding it to code points, mapping them through utf8proc and
 * encoding the result. One character always maps to one character, so words keep their length in
 * characters, though not always in bytes.
 */
#include "engine/data/text_case.h"

#include <utf8proc.h>

#include <algorithm>
#include <vector>

namespace dusk {
namespace {

using Character = utf8proc_int32_t;
using Characters = std::vector<Character>;

constexpr Character kReplacement = 0xFFFD;
constexpr Character kCurlyApostrophe = 0x2019;

Characters Decode(std::string_view text) {
  Characters characters;
  while (!text.empty()) {
    Character character = 0;
    const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &character);
    // A byte that does not decode becomes U+FFFD and is skipped alone, so the loop always moves on
    // and the text after it survives.
    characters.push_back(size > 0 ? character : kReplacement);
    text.remove_prefix(size > 0 ? size : 1);
  }
  return characters;
}

std::string Encode(const Characters& characters) {
  std::string text;
  for (const Character character : characters) {
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(character, bytes));
  }
  return text;
}

Characters Convert(std::string_view text, Character (*convert)(Character)) {
  Characters characters = Decode(text);
  std::ranges::transform(characters, characters.begin(), convert);
  return characters;
}

bool IsLetter(Character c) {
  const utf8proc_category_t category = utf8proc_category(c);
  // Relies on utf8proc numbering its letter categories in a row, from uppercase (LU) to other
  // letters (LO).
  return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

// Letters, marks and digits, and the apostrophe of "you're".
bool ContinuesWord(Character c) {
  const utf8proc_category_t category = utf8proc_category(c);
  return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_NO) || c == '\'' || c == kCurlyApostrophe;
}

bool IsLower(Character c) { return utf8proc_category(c) == UTF8PROC_CATEGORY_LL; }

}  // namespace

std::string ToUpper(std::string_view text) { return Encode(Convert(text, utf8proc_toupper)); }
std::string ToLower(std::string_view text) { return Encode(Convert(text, utf8proc_tolower)); }

std::string ToSentenceCase(std::string_view text) {
  Characters characters = Convert(text, utf8proc_tolower);
  // Only the very first character is raised: if it is a quote or a space, the whole text stays
  // lower case.
  if (!characters.empty()) characters.front() = utf8proc_toupper(characters.front());
  return Encode(characters);
}

std::string ToTitleCase(std::string_view text) {
  Characters characters = Decode(text);
  const auto end = characters.end();
  for (auto word = std::find_if(characters.begin(), end, IsLetter); word != end;) {
    const auto wordEnd = std::find_if_not(word, end, ContinuesWord);
    // A word without a lower-case letter is kept as it is, so "USA" stays while "hELLO" becomes
    // "Hello".
    if (std::any_of(word, wordEnd, IsLower)) std::transform(word, wordEnd, word, utf8proc_tolower);
    *word = utf8proc_totitle(*word);
    // The search goes on from the end of the word, so the "r" in "you're" does not start a new
    // one.
    word = std::find_if(wordEnd, end, IsLetter);
  }
  return Encode(characters);
}

}  // namespace dusk
