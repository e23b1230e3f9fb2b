/*
 * Measures each run of a mark in the text and reports the first of exactly two. Marks are tried in
 * the table's order, so that order, not the place in the text, decides which is reported.
 */
#include "profile/text/marks.h"

#include <array>

namespace dusk {
namespace {

constexpr std::array<std::string_view, 30> kMarks{
    "!", "?", "¡", "¿", ".", ",",  ":",  ";",  "\"", "'",  "(",  ")",  "[",  "]",  "«",
    "»", "“", "”", "‘", "’", "！", "？", "。", "、", "，", "：", "「", "」", "『", "』",
};

// Steps by the mark's length in bytes, as many of these marks take more than one.
std::size_t RunFrom(std::string_view text, std::size_t at, std::string_view mark) {
  std::size_t count = 0;
  for (; text.substr(at, mark.size()) == mark; at += mark.size()) ++count;
  return count;
}

}  // namespace

std::string DoubledMark(std::string_view text) {
  for (const std::string_view mark : kMarks) {
    for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at)) {
      const std::size_t run = RunFrom(text, at, mark);
      if (run == 2) return std::string(mark) + std::string(mark);
      // Skips the whole run; otherwise the last two dots of "..." would count as a pair.
      at += run * mark.size();
    }
  }
  return {};
}

}  // namespace dusk
