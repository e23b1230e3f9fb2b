/*
 * Turns amounts into grouped or shortened text, and raises the first letter of a text. The grouped
 * forms share one helper and differ in their separator.
 */
#include "core/util/format.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/data/text_case.h"

namespace dusk::Utils {
namespace {

// Works from the right, so an insertion does not move the places still to come. "-1234567" gets
// separators at 5 and then 2, giving "-1.234.567". The strict comparison keeps one from landing
// before the first digit, as in "-123".
std::string GroupDigits(std::string_view digits, char separator) {
  std::string text(digits);
  const int firstDigit = text.starts_with('-') ? 1 : 0;
  for (auto position = std::ssize(text) - 3; position > firstDigit; position -= 3) text.insert(position, 1, separator);
  return text;
}

// In UTF-8 the bytes after a character's first have 10 as their top bits.
bool ContinuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

std::string ConvertToMoneyString(std::string_view digits) { return GroupDigits(digits, '.'); }

std::string ConvertToMoneyString(std::int64_t amount) { return GroupDigits(std::to_string(amount), '.'); }

std::string ConvertLongtoString(std::int64_t number) { return GroupDigits(std::to_string(number), ','); }

std::string ConvertMoney(std::int64_t amount) {
  // Seven significant digits are about what a float holds, and the format drops trailing zeros.
  if (amount > 1'000'000) return fmt::format("{:.7g} M", static_cast<float>(amount) / 1e6f);
  if (amount > 10'000 && amount < 1'000'000) return fmt::format("{:.7g} K", static_cast<float>(amount) / 1e3f);
  return std::to_string(amount);
}

std::string GetCompactNumber(double value) {
  // Rounds down first, since the format alone would turn 999.9 into "1000".
  if (value < 1e3) return fmt::format("{:.0f}", std::floor(value));
  if (value < 1e6) return fmt::format("{:.1f}K", value / 1e3);
  if (value < 1e9) return fmt::format("{:.1f}M", value / 1e6);
  return fmt::format("{:.1f}B", value / 1e9);
}

std::string CapitalizeFirstLetter(std::string_view text) {
  if (text.empty()) return {};
  // Takes in the whole first character, so that a letter of several bytes is not cut before it is
  // raised.
  std::size_t length = 1;
  while (length < text.size() && ContinuesCharacter(text[length])) ++length;
  return ToUpper(text.substr(0, length)).append(text.substr(length));
}

}  // namespace dusk::Utils
