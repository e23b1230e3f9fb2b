// The device's language, and the codes by which languages are known.
#pragma once

#include <string>
#include <string_view>

namespace dusk {

namespace Lang {

// Such as "vi".
std::string GetLanguage();
// Such as "vie"; "Error" for a language that is not known here.
std::string GetISO3Language();

}  // namespace Lang

namespace Language {

// These codes are compared as plain text, so they must keep the lower case and the spelling used
// in the table of three-letter codes.
inline constexpr std::string_view ENGLISH = "en";
inline constexpr std::string_view VIET_NAM = "vi";
inline constexpr std::string_view GERMAN = "de";
// One code for the whole language: it does not tell simplified from traditional script.
inline constexpr std::string_view CHINESE = "zh";
inline constexpr std::string_view CZECH = "cs";
inline constexpr std::string_view DUTCH = "nl";
inline constexpr std::string_view FRENCH = "fr";
inline constexpr std::string_view ITALIAN = "it";
inline constexpr std::string_view JAPANSE = "ja";
inline constexpr std::string_view KOREAN = "ko";
inline constexpr std::string_view POLISH = "pl";
inline constexpr std::string_view RUSSIAN = "ru";
inline constexpr std::string_view SPANISH = "es";
inline constexpr std::string_view ARABIC = "ar";
inline constexpr std::string_view BULGARIAN = "bg";
inline constexpr std::string_view CATALAN = "ca";
inline constexpr std::string_view CROATIAN = "hr";
inline constexpr std::string_view DANISH = "da";
inline constexpr std::string_view FINNISH = "fi";
inline constexpr std::string_view GREEK = "el";
// The older code for Hebrew. A device may report "he" instead, which does not equal this constant,
// though GetISO3Language gives "heb" for both.
inline constexpr std::string_view HEBREW = "iw";
inline constexpr std::string_view HINDI = "hi";
inline constexpr std::string_view HUNGARIAN = "hu";
// The older code for Indonesian, with "id" as the newer one. Text that equals "id" does not match
// this constant, while GetISO3Language accepts either.
inline constexpr std::string_view INDONESIAN = "in";
inline constexpr std::string_view LATVIAN = "lv";
inline constexpr std::string_view LITHUANIAN = "lt";
// This is Bokmål in particular. The general code "no" is a different text and has no entry in the
// three-letter table.
inline constexpr std::string_view NORWEGIAN = "nb";
inline constexpr std::string_view PORTUGUESE = "pt";
inline constexpr std::string_view ROMANIAN = "ro";
inline constexpr std::string_view SERBIAN = "sr";
inline constexpr std::string_view SLOVAK = "sk";
inline constexpr std::string_view SLOVENIAN = "sl";
inline constexpr std::string_view SWEDISH = "sv";
inline constexpr std::string_view TAGALOG = "tl";
inline constexpr std::string_view THAI = "th";
inline constexpr std::string_view TUSKISH = "tr";
// The language code for Ukrainian, not a country code for the United Kingdom.
inline constexpr std::string_view UKRAINIAN = "uk";

}  // namespace Language
}  // namespace dusk
