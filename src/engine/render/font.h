// The game's typeface in its three weights: measurements, which need no display, and glyph pictures on a shared atlas.
#pragma once

#include "engine/render/draw_list.h"

namespace dusk {

enum class FontWeight { Medium, Bold, ExtraBold };

// A glyph's picture; the box is in texels from the pen on the baseline, y up.
struct Glyph {
  Texture* texture = nullptr;  // null for a blank
  Bounds box;
  Vec2 uvMin{0}, uvMax{0};
};

class Font {
 public:
  // In shares of the font size.
  static constexpr float kCapHeight = 0.73f;
  static constexpr float kLineHeight = 1.2f;

  static Font& Of(FontWeight weight);
  // Empties the atlas when it has grown large. Only between frames.
  static void TrimAtlas();

  virtual bool Has(char32_t character) = 0;
  // In shares of the font size.
  virtual float Advance(char32_t character) = 0;
  virtual float Kerning(char32_t left, char32_t right) = 0;
  // The glyph at a size in texels, swollen all round by `outline` texels.
  virtual const Glyph& Picture(char32_t character, int size, float outline) = 0;

 protected:
  ~Font() = default;
};

}  // namespace dusk
