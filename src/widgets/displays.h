// The widgets that show something: pictures, labels, amounts, bars and ornaments. None of them catches a press until it
// is given an OnClick.
#pragma once

#include "widgets/widget.h"

namespace dusk::kit {

// At the sprite's own size; whole, inside a square; or stretched over a rectangle.
Widget<Image> Picture(Ref<Object> parent, const Art& art);
Widget<Image> Picture(Ref<Object> parent, const Art& art, float side);
Widget<Image> Picture(Ref<Object> parent, const Art& art, float width, float height);
// Covers its parent, whatever the shape of that.
Widget<Image> Backdrop(Ref<Object> parent, const Art& art);
// A rounded rectangle of one colour.
Widget<Image> Plate(Ref<Object> parent, Color color, float width, float height);
Widget<Image> Divider(Ref<Object> parent, float width);
Widget<Image> Glow(Ref<Object> parent, Color color, float side);
// Slowly turning light, to go behind a prize.
Widget<Image> Rays(Ref<Object> parent, float side, Color color = kGold);
// A few twinkling stars over a square.
Widget<Object> Sparkles(Ref<Object> parent, float side);
// The tutorial's tapping hand; its position is that of the fingertip.
Widget<Image> PointingHand(Ref<Object> parent);

// One line high and nearly as wide as its parent, until it is given a size. It wraps and shrinks to stay in its box.
Widget<Text> Label(Ref<Object> parent, const Words& words, Style style = Style::Body);
Widget<Text> Label(Ref<Object> parent, Style style = Style::Body);
// An icon and a text, centred together. The main component is the text.
Widget<Text> IconLabel(Ref<Object> parent, const Art& icon, const Words& words = {}, Style style = Style::Strong);
// A title on a banner, 112 high.
Widget<Text> Ribbon(Ref<Object> parent, const Words& words, float width, Tone tone = Tone::Violet);
// A short word on a coloured lozenge, such as "Best deal".
Widget<Text> Chip(Ref<Object> parent, const Words& words, float width, Color color = kRose);
// A balance, 260 by 64; with an action it is a button and shows a plus.
Widget<Text> CurrencyPill(Ref<Object> parent, const Art& icon);
Widget<Text> CurrencyPill(Ref<Object> parent, const Art& icon, Action getMore);
// A prize: its icon over its amount, which is the main component.
Widget<Text> RewardTile(Ref<Object> parent, const Art& icon, const Words& amount = {}, float side = 170);
// The dot on the corner of something that wants attention.
Widget<Text> Badge(Ref<Object> parent, const Words& words = "!");
// The main component is the fill, which starts full: set its fillAmount. The caption lies over it.
Widget<Image> ProgressBar(Ref<Object> parent, float width, float height = 40, Color color = kTeal);

}  // namespace dusk::kit
