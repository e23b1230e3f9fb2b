/*
 * Reads numbers, booleans and lists from text, and checks the shape of mail addresses. Numbers
 * pass through one strict parser: the Get functions turn its failure into 0, while the Is
 * functions report it. Lists and addresses are first cut by the same splitter, whose parts are
 * views into the caller's text and hold only as long as that text does.
 */
#include "core/util/parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/data/data_error.h"
#include "engine/data/text_case.h"

namespace dusk::Utils {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // The standard parser refuses a leading plus, so one is taken off here. "+-5" keeps its plus and
  // therefore fails, where it would otherwise read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Stopping before the end refuses "12a", and the finite check refuses "inf" and "nan", which the
  // parser accepts for floating types.
  if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Not empty, and made only of letters, digits and the given symbols.
bool IsWord(std::string_view text, std::string_view symbols) {
  return !text.empty() && std::ranges::all_of(text, [&](char c) {
    return IsLetter(c) || IsDigit(c) || symbols.find(c) != symbols.npos;
  });
}

bool IsMailHost(std::string_view host) {
  const auto labels = Split(host, '.');
  const auto isOctet = [](auto label) {
    return !label.empty() && label.size() <= 3 && std::ranges::all_of(label, IsDigit);
  };
  if (labels.size() == 4 && std::ranges::all_of(labels, isOctet)) return true;

  // There is a last label even for an empty host, because Split returns at least one part.
  const std::string_view top = labels.back();
  return labels.size() >= 2 && top.size() >= 2 && top.size() <= 4 && std::ranges::all_of(top, IsLetter) &&
         std::ranges::all_of(labels, [](auto label) { return IsWord(label, "_-"); });
}

}  // namespace

int GetInt(std::string_view text) { return Parse<int>(text).value_or(0); }
std::int64_t GetLong(std::string_view text) { return Parse<std::int64_t>(text).value_or(0); }
float GetFloat(std::string_view text) { return Parse<float>(text).value_or(0); }
double GetDouble(std::string_view text) { return Parse<double>(text).value_or(0); }

bool IsInt(std::string_view text) { return Parse<int>(text).has_value(); }
bool IsFloat(std::string_view text) { return Parse<float>(text).has_value(); }
bool IsDouble(std::string_view text) { return Parse<double>(text).has_value(); }
bool IsBool(std::string_view text) { return ToLower(Trim(text)) == "true"; }

void GetStringToInt(std::string_view text, int& first, int& second, int& third) {
  if (text.empty()) return;
  const std::vector<int> parts = GetInts(text);
  // Checks before writing, so a throw leaves the three outputs untouched. Parts after the third
  // are ignored.
  if (parts.size() < 3) throw DataError('"' + std::string(text) + "\" is not three numbers joined by \"-\"");
  first = parts[0];
  second = parts[1];
  third = parts[2];
}

std::vector<int> GetInts(std::string_view text, char separator) {
  std::vector<int> numbers;
  // A part that is no number becomes 0 and keeps its place. With "-" as the separator a minus sign
  // also splits: "-5" gives 0 and 5.
  for (const std::string_view part : Split(text, separator)) numbers.push_back(GetInt(part));
  return numbers;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  // Nothing but white space is left empty here; past this line the search from the end is sure to
  // find a character.
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// Keeps empty parts: "a--b" split at "-" gives "a", "" and "b", and an empty text gives one empty
// part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    parts.push_back(text.substr(0, end));
  }
  parts.push_back(text);
  return parts;
}

bool IsValidEmail(std::string_view text) {
  const auto halves = Split(text, '@');
  const auto isRun = [](auto run) { return IsWord(run, "_!#$%&'*+-/=?^`{|}~"); };
  // Two halves mean exactly one "@". An empty run is not a word, so a dot at either end or a
  // doubled one, as in "a..b", is refused before the "@".
  return halves.size() == 2 && std::ranges::all_of(Split(halves[0], '.'), isRun) && IsMailHost(halves[1]);
}

}  // namespace dusk::Utils
