/*
 * Turns the device's two-letter language code into a three-letter one by walking a fixed table
 * from the top. A code that the table lacks gives a fixed word instead of a failure.
 */
#include "core/text/lang.h"

#include <utility>

#include "engine/platform/device.h"

namespace dusk::Lang {
namespace {

// Hebrew and Indonesian are listed under two codes each, so "iw" and "he" both give "heb", and
// "in" and "id" both give "ind".
constexpr std::pair<std::string_view, std::string_view> kThreeLetterCodes[]{
    {"en", "eng"}, {"vi", "vie"}, {"de", "deu"}, {"zh", "zho"}, {"cs", "ces"}, {"nl", "nld"}, {"fr", "fra"},
    {"it", "ita"}, {"ja", "jpn"}, {"ko", "kor"}, {"pl", "pol"}, {"ru", "rus"}, {"es", "spa"}, {"ar", "ara"},
    {"bg", "bul"}, {"ca", "cat"}, {"hr", "hrv"}, {"da", "dan"}, {"fi", "fin"}, {"el", "ell"}, {"iw", "heb"},
    {"hi", "hin"}, {"hu", "hun"}, {"in", "ind"}, {"lv", "lav"}, {"lt", "lit"}, {"nb", "nob"}, {"pt", "por"},
    {"ro", "ron"}, {"sr", "srp"}, {"sk", "slk"}, {"sl", "slv"}, {"sv", "swe"}, {"tl", "tgl"}, {"th", "tha"},
    {"tr", "tur"}, {"uk", "ukr"}, {"he", "heb"}, {"id", "ind"},
};

}  // namespace

std::string GetLanguage() { return Device::Language(); }

std::string GetISO3Language() {
  const std::string language = GetLanguage();
  // The match is exact: "vi" gives "vie", while "VI" or "vi-VN" would give "Error".
  for (const auto& [twoLetters, threeLetters] : kThreeLetterCodes) {
    if (twoLetters == language) return std::string(threeLetters);
  }
  return "Error";
}

}  // namespace dusk::Lang
