// Breaks UTF-8 text with <color=#rrggbb> spans into lines and places its characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/render/font.h"

namespace dusk {

struct TextLayout {
  struct Letter {
    char32_t character;
    std::optional<Color> color;
    float x = 0;  // from the start of its line, in shares of the font size
  };
  struct Line {
    std::size_t begin, end;
    float width;  // in shares of the font size
  };

  void Parse(std::string_view text, bool richText);
  // Lines end at line feeds, and at spaces or between Japanese words to stay within `width` font sizes.
  void Break(Font& font, float width);
  // Evens out the lines: breaks them as narrowly as their number allows.
  void Balance(Font& font);
  std::string PlainText() const;

  std::vector<Letter> letters;
  std::vector<Line> lines;
  float widest = 0;
  bool splitsWord = false;  // a word was too long for any line
};

}  // namespace dusk
