// A label in its object's rectangle. Set the fields at will: it is laid out again only when it is drawn or measured
// after a change. Lengths, also that of the rectangle, are canvas pixels; in the world 100 of them are one unit.
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "engine/render/font.h"
#include "engine/render/graphic.h"
#include "engine/ui/text_layout.h"

namespace dusk {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

class Text : public Graphic {
 public:
  explicit Text(std::string content = {}, float size = 36) : text(std::move(content)), fontSize(size) {}

  // Whether it is larger than its rectangle even at its smallest size. A side of length 0 sets no limit.
  bool Overflows() const;
  bool HasMissingGlyph() const;
  // What it needs at `fontSize`: wrapped at the rectangle's width if it wraps.
  Vec2 PreferredSize() const;
  // Its font size and extent as drawn, after shrinking.
  float FittedFontSize() const;
  Vec2 FittedSize() const;
  // The text without its colour tags.
  std::string PlainText() const;
  void Draw(DrawList& list) override;

  std::string text;
  float fontSize;
  float minFontSize = 0;  // above 0, it shrinks as far as this to fit
  FontWeight weight = FontWeight::Bold;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = false;
  bool richText = true;  // <color=#rrggbb>...</color>
  float lineSpacing = 1;
  float outlineWidth = 0;
  Color outlineColor{0.09f, 0.07f, 0.17f, 1};
  Vec2 shadowOffset{0};  // y up; none when zero
  Color shadowColor{0.09f, 0.07f, 0.17f, 0.6f};

 private:
  struct Fitted {
    std::string text;
    std::tuple<Vec2, float, float, float, FontWeight, bool, bool> settings{};
    TextLayout layout;
    float fontSize = 0;
    bool overflows = false;
  };
  const Fitted& Fit() const;
  void BreakAt(TextLayout& layout, float size) const;
  Vec2 Extent(const TextLayout& layout, float size) const;

  mutable Fitted fitted_;
};

}  // namespace dusk
