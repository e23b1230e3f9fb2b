// The game's palette and its text styles. Screens take their colours and sizes from here.
#pragma once

#include "engine/math.h"

namespace dusk {
class Text;
}

namespace dusk::kit {

inline constexpr Color kInk = Color::Hex(0x17122b);
inline constexpr Color kPanel = Color::Hex(0x2a2150);
inline constexpr Color kEdge = Color::Hex(0x6d5ab8);
inline constexpr Color kCream = Color::Hex(0xfff3dc);
inline constexpr Color kGold = Color::Hex(0xffc857);
inline constexpr Color kEmber = Color::Hex(0xff7a45);
inline constexpr Color kTeal = Color::Hex(0x3fe0d0);
inline constexpr Color kRose = Color::Hex(0xff4f7b);
inline constexpr Color kViolet = Color::Hex(0x9d7bff);
inline constexpr Color kGreen = Color::Hex(0x6fe88a);
inline constexpr Color kBlue = Color::Hex(0x7fc0ff);
inline constexpr Color kMuted = Color::Hex(0xb9addf);  // text that matters less

inline constexpr float kDimmerOpacity = 0.8f;

// From large to small: 120, 64, 46, 38, 34, 28 and 22 canvas pixels. Body and Small are for sentences.
enum class Style { Huge, Title, Heading, Strong, Body, Small, Tiny };

// The colour of a button or a ribbon. Gold is for a screen's one main action.
enum class Tone { Gold, Violet, Teal, Rose, Grey };

struct ToneLook {
  const char* button;  // sprite names
  const char* ribbon;
  Color outline;  // of the text on them
};

const ToneLook& LookOf(Tone tone);
void ApplyStyle(Text& text, Style style);
// Changes the size together with what depends on it: the outline and how far the text may shrink.
void ApplyFontSize(Text& text, float size);

}  // namespace dusk::kit
