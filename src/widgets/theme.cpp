/*
 * Holds the tables behind the palette's tones and text styles, and applies them to texts.
 * ApplyStyle sets colour, weight and wrapping, then leaves the size and what follows from it to
 * ApplyFontSize, which can also be called alone later.
 */
#include "widgets/theme.h"

#include <array>

#include "engine/ui/text.h"

namespace dusk::kit {
namespace {

struct TextStyle {
  float sizePixels;
  FontWeight weight;
  bool outlined;
};

// Indexed by the value of Style, so the rows must keep the order of that enum; a style without a
// row makes at() throw.
constexpr std::array kTextStyles{
    TextStyle{120, FontWeight::ExtraBold, true},  // Huge
    TextStyle{64, FontWeight::ExtraBold, true},   // Title
    TextStyle{46, FontWeight::ExtraBold, true},   // Heading
    TextStyle{38, FontWeight::ExtraBold, true},   // Strong
    TextStyle{34, FontWeight::Bold, false},       // Body
    TextStyle{28, FontWeight::Bold, true},        // Small
    TextStyle{22, FontWeight::Bold, true},        // Tiny
};

// Indexed by Tone in the same way.
constexpr std::array kToneLooks{
    ToneLook{"ui/button_gold", "ui/ribbon_gold", Color::Hex(0x9c3f14)},
    ToneLook{"ui/button_violet", "ui/ribbon_violet", Color::Hex(0x211849)},
    ToneLook{"ui/button_teal", "ui/ribbon_teal", Color::Hex(0x0b4f5b)},
    ToneLook{"ui/button_rose", "ui/ribbon", Color::Hex(0x701639)},
    ToneLook{"ui/button_grey", "ui/ribbon_violet", kInk},
};

constexpr float kSmallestFontPixels = 14;
constexpr float kSmallestFontShare = 0.35f;

}  // namespace

const ToneLook& LookOf(Tone tone) { return kToneLooks.at(static_cast<std::size_t>(tone)); }

void ApplyStyle(Text& text, Style style) {
  const TextStyle& chosen = kTextStyles.at(static_cast<std::size_t>(style));
  text.color = kCream;
  text.weight = chosen.weight;
  // The 1 just marks the text as outlined; ApplyFontSize replaces it with the real width, which is
  // 3.78 at size 38.
  text.outlineWidth = chosen.outlined ? 1 : 0;
  text.wrap = true;
  ApplyFontSize(text, chosen.sizePixels);
}

void ApplyFontSize(Text& text, float size) {
  text.fontSize = size;
  // Text may shrink to 35% of its size but not below 14, unless it starts smaller: 120 gives 42,
  // 34 gives 14, and 10 stays 10.
  text.minFontSize = std::min(size, std::max(kSmallestFontPixels, size * kSmallestFontShare));
  if (text.outlineWidth > 0) text.outlineWidth = 1.5f + size * 0.06f;
}

}  // namespace dusk::kit
