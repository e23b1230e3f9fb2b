/*
 * Lays out a label's text and draws it as glyph quads. Fit parses the text, breaks it into lines
 * and shrinks it if it must, then caches the result, which the size queries and Draw share. Layout
 * lengths are in multiples of the font size, so they are multiplied by a size wherever pixels are
 * needed. Draw picks a glyph resolution through TypesetterFor and lays shadow, outline and letters
 * over each other in separate passes.
 */
#include "engine/ui/text.h"

#include "engine/scene/object.h"

namespace dusk {
namespace {

constexpr float kSlackPixels = 0.5f;
constexpr float kShrinkStep = 0.95f;
// Text is this large while it grows or shrinks only for a moment, such as a banner that pops in, and larger glyphs
// would cost that moment their drawing and much of the atlas.
constexpr float kLargestChangingTexels = 128;

// Places glyph pictures of one size, given in texels, in the label's space.
struct Typesetter {
  void Add(char32_t character, Vec2 pen, float outlineTexels, Color color) const {
    const Glyph& glyph = font.Picture(character, texels, outlineTexels);
    if (!glyph.texture) return;
    pen = penToSpace * pen;
    if (snap) pen = glm::round(pen);
    list.AddQuad(*glyph.texture, {pen + glyph.box.min * texelSize, pen + glyph.box.max * texelSize}, glyph.uvMin,
                 glyph.uvMax, color);
  }

  DrawList& list;
  Font& font;
  int texels;
  float texelSize;
  Affine penToSpace{};
  bool snap = false;
};

// At rest, a texel is exactly a pixel. A label that grows or shrinks makes do with a few sizes, none of them large.
Typesetter TypesetterFor(DrawList& list, Font& font, float fontSize) {
  Affine& toScreen = list.state.toScreen;
  const float scale = std::max(glm::length(toScreen.x), glm::length(toScreen.y)), pixels = fontSize * scale;
  // While scaling, sizes go up in half powers of two: 40 pixels use about 45 texels and 50 use 64,
  // so a growing label asks for few different pictures.
  const float wanted =
      list.state.scaling ? std::min(std::exp2(std::ceil(std::log2(pixels) * 2) / 2), kLargestChangingTexels) : pixels;
  const int texels = std::clamp(RoundToInt(wanted), 4, Font::kMaxSizeTexels);
  // Upright, not mirrored and scaled alike on both axes to within half a percent; otherwise texels
  // could not match pixels.
  const bool square = toScreen.IsUpright() && std::min(toScreen.x.x, toScreen.y.y) > scale * 0.995f;
  if (list.state.moving || !square || texels != RoundToInt(pixels)) return {list, font, texels, fontSize / texels};
  // The transform moves from the draw state into the typesetter, leaving the identity behind. Pens
  // are then rounded to whole pixels before the quad is made, and must not be transformed a second
  // time.
  return {list, font, texels, 1, std::exchange(toScreen, {}), true};
}

}  // namespace

bool Text::Overflows() const { return Fit().overflows; }

bool Text::HasMissingGlyph() const {
  // Checks the parsed letters rather than the raw text, so markup is not mistaken for characters
  // to draw.
  return std::ranges::any_of(Fit().layout.letters, [this](const TextLayout::Letter& letter) {
    return letter.character != '\n' && !Font::Of(weight).Has(letter.character);
  });
}

Vec2 Text::PreferredSize() const {
  if (Fit().fontSize == fontSize) return FittedSize();
  // The text was shrunk, so a copy is broken again at full size; the cached layout must stay as it
  // was fitted.
  TextLayout layout = Fit().layout;
  BreakAt(layout, fontSize);
  return Extent(layout, fontSize);
}

float Text::FittedFontSize() const { return Fit().fontSize; }

Vec2 Text::FittedSize() const { return Extent(Fit().layout, Fit().fontSize); }

std::string Text::PlainText() const { return Fit().layout.PlainText(); }

void Text::BreakAt(TextLayout& layout, float size) const {
  // The width comes from the cached settings, so Fit must have stored them first. A width of 200
  // at size 20 allows (200 + 0.5) / 20 = 10.025 units; without wrapping or width, lines are
  // unlimited.
  const float width = std::get<Vec2>(fitted_.settings).x;
  layout.Break(Font::Of(weight), wrap && width > 0 ? (width + kSlackPixels) / size : INFINITY);
}

// A line's leading is not counted above the first line and below the last.
Vec2 Text::Extent(const TextLayout& layout, float size) const {
  if (layout.lines.empty()) return Vec2(0);
  return Vec2(layout.widest, 1 + static_cast<float>(layout.lines.size() - 1) * Font::kLineHeight * lineSpacing) * size;
}

const Text::Fitted& Text::Fit() const {
  const Vec2 room = Owner().Size();
  const auto settings = std::tuple(room, fontSize, minFontSize, lineSpacing, weight, wrap, richText);
  // Any setting that affects the fit has to be in this tuple, or changing it would leave the old
  // layout in use. The text is compared apart from it.
  if (settings == fitted_.settings && text == fitted_.text) return fitted_;
  fitted_.settings = settings;
  fitted_.text = text;
  TextLayout& layout = fitted_.layout;
  layout.Parse(text, richText);

  const float smallest = minFontSize > 0 ? std::min(minFontSize, fontSize) : fontSize;
  // Shrinks by 5 percent a step, 24 to 22.8 to 21.66, and max makes it land exactly on the
  // smallest size, which ends the loop.
  for (float size = fontSize;; size = std::max(size * kShrinkStep, smallest)) {
    BreakAt(layout, size);
    const Vec2 excess = Extent(layout, size) - room;
    fitted_.fontSize = size;
    // A direction without room cannot overflow. The width gets twice the slack, as line breaking
    // already lets a line run over by one.
    fitted_.overflows = (room.x > 0 && excess.x > 2 * kSlackPixels) || (room.y > 0 && excess.y > kSlackPixels);
    // A word split across lines also calls for a smaller size, even if everything fits.
    if (!(size > smallest) || !(fitted_.overflows || layout.splitsWord)) break;
  }
  if (wrap && align == TextAlign::Center) layout.Balance(Font::Of(weight));
  return fitted_;
}

void Text::Draw(DrawList& list) {
  if (text.empty() || !(fontSize > 0)) return;
  const TextLayout& layout = Fit().layout;
  const float size = FittedFontSize();
  const Rect box = Owner().LocalRect();
  const Vec2 extent = FittedSize();
  // The alignment values serve as numbers: 0, 1 and 2 become shares of 0, 0.5 and 1 of the free
  // space, counted from the left and from the top.
  const float across = static_cast<float>(align) / 2, down = static_cast<float>(verticalAlign) / 2;
  const Vec2 topLeft(box.min.x + (box.Width() - extent.x) * across, box.max.y - (box.Height() - extent.y) * down);

  list.state.toScreen = list.state.toScreen * Affine::Place(Vec2(0), 0, Vec2(list.state.unitsPerPixel));
  // One font size is added on every side for what sticks out of the lines. Text wholly outside the
  // clip ends here, before any glyph picture is asked for.
  const Rect reach{topLeft - Vec2(0, extent.y) - size, topLeft + Vec2(extent.x, 0) + size};
  if (!list.state.toScreen.BoxOf(reach).Overlaps(list.state.clip) || !(list.state.toScreen.Scale() > 0)) return;

  // The colour is that of the letters; outline and shadow share only its alpha.
  const Color ink = list.state.tint.WithAlpha(1);
  const float alpha = list.state.tint.a;
  list.state.tint = kWhite.WithAlpha(alpha);
  const Typesetter typesetter = TypesetterFor(list, Font::Of(weight), size);
  const auto pass = [&](Vec2 offset, float outline, std::optional<Color> fixedColor) {
    // Centres the capitals in the first line: were kCapHeight 0.7, size 20 would put the baseline
    // 17 below the top, leaving 3 above and below them.
    float baseline = topLeft.y - size * (1 + Font::kCapHeight) / 2;
    for (const TextLayout::Line& line : layout.lines) {
      const Vec2 start = offset + Vec2(topLeft.x + (extent.x - line.width * size) * across, baseline);
      for (const TextLayout::Letter& letter : std::span(layout.letters).subspan(line.begin, line.end - line.begin)) {
        // The outline is given for the full font size and shrinks with the text: 2 at a font size
        // of 40 becomes 1 texel when glyphs have 20.
        typesetter.Add(letter.character, start + Vec2(letter.x * size, 0), outline / fontSize * typesetter.texels,
                       fixedColor.value_or(letter.color.value_or(ink)));
      }
      baseline -= size * Font::kLineHeight * lineSpacing;
    }
  };
  // Each pass covers the whole text, so no letter's outline lies over its neighbour. The shadow
  // takes the outline's width to match the outlined shape.
  if (shadowOffset != Vec2(0)) pass(shadowOffset, outlineWidth, shadowColor);
  if (outlineWidth > 0) pass(Vec2(0), outlineWidth, outlineColor);
  pass(Vec2(0), 0, std::nullopt);
}

}  // namespace dusk
