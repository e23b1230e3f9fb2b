/*
 * Turns tagged UTF-8 text into coloured letters and cuts them into lines, measured in shares of
 * the font size. `Parse` fills `letters`; `Break` reads them and rewrites `lines`, `widest`,
 * `splitsWord` and the letters' `x`; `Balance` starts from a finished `Break` and repeats it at
 * smaller widths. Lines are index ranges into `letters`, so after another `Parse` they are stale
 * until the next `Break`.
 */
#include "engine/ui/text_layout.h"

#include <utf8proc.h>

#include <algorithm>
#include <charconv>

namespace dusk {
namespace {

constexpr std::string_view kOpenTag = "<color=#", kCloseTag = "</color>";
constexpr std::u32string_view kNeverStartsLine =
    U"、。，．・：；！？）」』】ー〜…々ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?,.:;)%";
constexpr std::u32string_view kNeverEndsLine = U"（「『【(";
constexpr std::u32string_view kEndsClause = U"、。：！？";
constexpr float kBalanceStep = 0.5f;  // font sizes

bool IsSpace(char32_t character) { return character == ' ' || character == U'\u3000'; }
bool IsJapanese(char32_t character) { return character >= 0x2e80 && character <= 0xffef; }

bool IsDigit(char32_t character) { return character >= '0' && character <= '9'; }

// A number holds to the word before it, "level 7" or "drop: +1.", whether a space or nothing stands between; only a
// clause's end lets it start a line.
bool StartsNumber(const std::vector<TextLayout::Letter>& letters, std::size_t at) {
  // A sign counts only with a digit right after it: "x2" is a number, the "x" of "xylophone" is
  // not.
  constexpr std::u32string_view kSigns = U"+-$×x";
  const char32_t first = letters[at].character;
  const bool isSign = kSigns.find(first) != std::u32string_view::npos && at + 1 < letters.size();
  return IsDigit(first) || (isSign && IsDigit(letters[at + 1].character));
}

// No break comes before a space, so spaces stay at the end of the line they follow, where `Break`
// trims them. Without a space one side must be Japanese, which keeps a Latin word whole.
bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsSpace(after)) return false;
  if (IsSpace(before)) return after != '!';
  return (IsJapanese(before) || IsJapanese(after)) && kNeverStartsLine.find(after) == std::u32string_view::npos &&
         kNeverEndsLine.find(before) == std::u32string_view::npos;
}

enum class Script { Other, Hiragana, Katakana, Kanji };

Script ScriptOf(char32_t character) {
  if (character >= 0x3041 && character <= 0x309f) return Script::Hiragana;
  if (character >= 0x30a1 && character <= 0x30ff) return Script::Katakana;
  return character >= 0x4e00 && character <= 0x9fff ? Script::Kanji : Script::Other;
}

// Japanese has no spaces. A word mostly starts where the script changes, but its endings and particles are hiragana,
// and a counter belongs to its number.
bool StartsWord(char32_t before, char32_t after) {
  if (IsSpace(before) || kEndsClause.find(before) != std::u32string_view::npos) return true;
  const bool isAfterNumber = before >= '0' && before <= '9';
  // In "剣で敵" the "で" starts no word but "敵" does; in "3回" the "回" does not.
  return !isAfterNumber && ScriptOf(after) != Script::Hiragana && ScriptOf(after) != ScriptOf(before);
}

// Takes a well-formed opening tag off the front of the text.
std::optional<Color> TakeColorTag(std::string_view& text) {
  if (!text.starts_with(kOpenTag)) return std::nullopt;
  const char *digits = text.data() + kOpenTag.size(), *end = text.data() + text.size();
  std::uint32_t value = 0;
  const char* after = std::from_chars(digits, end, value, 16).ptr;
  // The parse stops at the first character that is not hexadecimal. A wrong count of digits or a
  // missing `>` leaves `text` untouched, so that the tag is shown as written.
  if ((after - digits != 6 && after - digits != 8) || after == end || *after != '>') return std::nullopt;
  // Six digits carry no alpha and become opaque: ff8000 turns into ff8000ff.
  if (after - digits == 6) value = value << 8 | 255;
  text = {after + 1, end};
  const auto channel = [&](int shift) { return static_cast<float>(value >> shift & 255) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

char32_t TakeCharacter(std::string_view& text) {
  utf8proc_int32_t character = 0;
  const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                       static_cast<utf8proc_ssize_t>(text.size()), &character);
  // An invalid byte is skipped alone and shows as `?`. Each call thus shortens the text, which
  // must not be empty, and the loop in `Parse` ends.
  text.remove_prefix(length > 0 ? length : 1);
  return length > 0 ? character : '?';
}

}  // namespace

// Open colours form a stack, so a closing tag brings back the colour around it. With none open, as
// when `richText` is false, a closing tag is ordinary text.
void TextLayout::Parse(std::string_view text, bool richText) {
  letters.clear();
  std::vector<Color> open;
  while (!text.empty()) {
    if (const auto color = richText ? TakeColorTag(text) : std::nullopt) {
      open.push_back(*color);
    } else if (!open.empty() && text.starts_with(kCloseTag)) {
      text.remove_prefix(kCloseTag.size());
      open.pop_back();
    } else if (const char32_t character = TakeCharacter(text); character >= ' ' || character == '\n') {
      letters.push_back({character, open.empty() ? std::nullopt : std::optional(open.back())});
    } else if (character == '\t') {
      letters.push_back({' '});
    }
  }
}

void TextLayout::Break(Font& font, float width) {
  lines.clear();
  widest = 0;
  splitsWord = false;
  for (std::size_t begin = 0; begin < letters.size();) {
    std::size_t end = begin, lastChance = begin, lastWord = begin;
    for (float pen = 0; end < letters.size() && letters[end].character != '\n'; ++end) {
      const char32_t character = letters[end].character;
      const char32_t before = end > begin ? letters[end - 1].character : 0;
      const bool isHeld = StartsNumber(letters, end) && kEndsClause.find(before) == std::u32string_view::npos;
      if (end > begin && !isHeld && MayBreakBetween(before, character)) {
        lastChance = end;
        if (StartsWord(letters[end - 1].character, character)) lastWord = end;
      }
      // A space may hang over the edge, as it is trimmed later. A line takes at least one letter
      // even if that is too wide, or the outer loop would never advance.
      if (end > begin && !IsSpace(character) && pen + font.Advance(character) > width) {
        splitsWord = splitsWord || lastWord == begin;
        // A word's start is preferred to a mere permitted break. With neither, `end` stays at the
        // letter that did not fit and the word is cut there.
        if (lastChance > begin) end = lastWord > begin ? lastWord : lastChance;
        break;
      }
      letters[end].x = pen;
      pen += font.Advance(character, end + 1 < letters.size() ? letters[end + 1].character : 0);
    }

    // Taken before the trimming, so that the next line skips the trimmed spaces. The line feed
    // belongs to no line: "a\n\nb" gives three lines, the middle one empty.
    const std::size_t next = end < letters.size() && letters[end].character == '\n' ? end + 1 : end;
    while (end > begin && IsSpace(letters[end - 1].character)) --end;
    lines.push_back({begin, end, end > begin ? letters[end - 1].x + font.Advance(letters[end - 1].character) : 0});
    widest = std::max(widest, lines.back().width);
    begin = next;
  }
}

void TextLayout::Balance(Font& font) {
  if (lines.size() < 2 || splitsWord) return;
  // The copy includes the letters, because `Break` moves their `x` and a rejected try must not
  // disturb the lines that are kept.
  TextLayout narrower = *this;
  for (;; *this = narrower) {
    // From a widest line of 10 it tries 9.5; if that yields 8.7, the next try is 8.2. A try that
    // adds a line, splits a word or gets no narrower ends the search with the last good result.
    narrower.Break(font, widest - kBalanceStep);
    if (narrower.lines.size() > lines.size() || narrower.splitsWord || narrower.widest >= widest) return;
  }
}

std::string TextLayout::PlainText() const {
  std::string text;
  for (const Letter& letter : letters) {
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(letter.character), bytes));
  }
  return text;
}

}  // namespace dusk
