// The game's typeface in its three weights: measurements, which need no display, and glyph pictures on a shared atlas.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"

namespace dusk {

enum class FontWeight { Medium, Bold, ExtraBold };

// A glyph's picture; the box is in texels from the pen on the baseline, y up.
struct Glyph {
  Texture* texture = nullptr;  // null for a blank
  Rect box;
  Vec2 uvMin{0}, uvMax{0};
};

class Font {
 public:
  // In shares of the font size.
  static constexpr float kCapHeight = 0.73f;
  static constexpr float kLineHeight = 1.2f;
  static constexpr int kMaxSizeTexels = 256;

  static Font& Of(FontWeight weight);
  // Empties the atlas when it has grown large. Only between frames.
  static void TrimAtlas();
  // The pages of the glyph atlas, those that lie ready included, which a window keeps and uploads ahead of need.
  static std::vector<Texture*> AtlasPages();

  bool Has(char32_t character) const;
  // How far the pen moves, in shares of the font size, with the kerning towards the `next` character if there is one.
  float Advance(char32_t character, char32_t next = 0);
  // The glyph at a size in texels, or with an `outline` the band that reaches that many texels from its edge.
  const Glyph& Picture(char32_t character, int size, float outline);

 private:
  struct Face;
  Font(FontWeight weight, const std::string& file);
  ~Font();

  FontWeight weight_;
  std::unique_ptr<Face> face_;
  std::unordered_map<std::uint64_t, float> advances_;
};

}  // namespace dusk
