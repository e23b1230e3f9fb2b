/*
 * Builds pictures, labels and the composite displays made from them. Picture creates an object
 * with an image, and Label one with a text; ribbons, chips, pills, tiles and badges put labels on
 * a picture. Those composites return through Captioned, so that the handle's main component is the
 * text and an owner can change it directly. Label derives its size from its parent when it is
 * created, so a parent needs its width before its labels are added.
 */
#include "widgets/displays.h"

#include <array>

#include "widgets/icon_line.h"
#include "widgets/surfaces.h"

namespace dusk::kit {
namespace {

constexpr float kLabelMarginPixels = 12;
constexpr float kLooseLabelWidthPixels = 600;  // in a parent without a size
constexpr float kWidestLabelPixels = 1600;
constexpr float kLabelHeightShare = 1.35f;

struct Twinkle {
  Vec2 place;  // in shares of the square's side, like the size
  float size;
  float periodSeconds;
};

// The periods all differ, so the sparkles do not pulse in step.
constexpr std::array kTwinkles{
    Twinkle{{-0.38f, 0.3f}, 0.14f, 1.3f},
    Twinkle{{0.36f, 0.38f}, 0.1f, 1.7f},
    Twinkle{{0.44f, -0.14f}, 0.15f, 2.1f},
    Twinkle{{-0.3f, -0.34f}, 0.09f, 1.1f},
};

// A widget whose main component is the text on it.
Widget<Text> Captioned(const Parts& base, Ref<Text> caption, Ref<Image> icon = {}) {
  // Keeps the base's object and face, so that the widget still stands for the whole display
  // although its main component is the text.
  return {caption, {.object = base.object, .face = base.face, .icon = icon, .caption = caption}};
}

}  // namespace

Widget<Image> Picture(Ref<Object> parent, const Art& art) {
  return Picture(parent, art, art.sprite.Size().x, art.sprite.Size().y);
}

Widget<Image> Picture(Ref<Object> parent, const Art& art, float side) {
  const auto picture = Picture(parent, art, side, side);
  // Art that is not square fits inside the square without being stretched.
  picture->fit = Image::Fit::KeepAspect;
  return picture;
}

Widget<Image> Picture(Ref<Object> parent, const Art& art, float width, float height) {
  const auto group = Group(parent, width, height).Named("Picture");
  const auto image = group.Add<Image>(art.sprite);
  // Keeps decoration from catching touches meant for a button around or behind it.
  image->raycastTarget = false;
  return {image, {.object = group, .face = image}};
}

Widget<Image> Backdrop(Ref<Object> parent, const Art& art) {
  const auto picture = Picture(parent, art).Fill().Named("Backdrop");
  // When the proportions differ, the picture overlaps the parent's edges rather than leaving gaps.
  picture->fit = Image::Fit::Cover;
  return picture;
}

Widget<Image> Plate(Ref<Object> parent, Color color, float width, float height) {
  return Picture(parent, "ui/rounded", width, height).Tint(color);
}

Widget<Image> Divider(Ref<Object> parent, float width) { return Picture(parent, "ui/band", width, 3).Tint(kEdge); }

Widget<Image> Glow(Ref<Object> parent, Color color, float side) {
  return Picture(parent, "ui/glow", side, side).Tint(color).Additive();
}

Widget<Image> Rays(Ref<Object> parent, float side, Color color) {
  // Scales the given opacity instead of replacing it: an alpha of 0.5 becomes 0.3.
  return Picture(parent, "ui/rays", side).Tint(color.WithAlpha(color.a * 0.6f)).Additive().Spin(-18);
}

Widget<Object> Sparkles(Ref<Object> parent, float side) {
  const auto group = Group(parent, side, side).Named("Sparkles");
  for (const auto& [place, size, periodSeconds] : kTwinkles) {
    // For a side of 200, the first sparkle is 28 pixels large and sits at (-76, 60) from the
    // middle.
    Picture(group, "ui/sparkle", size * side)
        .At(place.x * side, place.y * side)
        .Tint(kCream)
        .Pulse(0.7f, periodSeconds);
  }
  return group;
}

Widget<Image> PointingHand(Ref<Object> parent) {
  const Sprite hand("ui/hand");
  // Converts the sprite's pivot from pixels to shares: (20, 90) on a 100 by 100 sprite gives (0.2,
  // 0.9). The hand then turns and pulses about that point, which stays on the target.
  const Vec2 tip = hand.Pivot() / hand.Size();
  return Picture(parent, hand).Named("Hand").Pivot(tip.x, tip.y).Turn(25).Pulse(0.08f, 0.8f).Bob(8, 0.8f);
}

Widget<Text> Label(Ref<Object> parent, const Words& words, Style style) {
  const auto group = Group(parent).Named("Label");
  const auto text = group.Add<Text>();
  ApplyStyle(*text, style);
  words.ShowOn(text);
  // A parent 340 wide leaves 316, and one 2000 wide is cut to 1600. A parent without a size gives
  // -24, which selects the loose width of 600.
  const float room = parent->Size().x - 2 * kLabelMarginPixels;
  // The height depends on the font size, so the style has to be applied first: a font of 40 gives
  // 54.
  group.Size(room > 0 ? std::min(room, kWidestLabelPixels) : kLooseLabelWidthPixels,
             text->fontSize * kLabelHeightShare);
  return Captioned(group.GetParts(), text);
}

Widget<Text> Label(Ref<Object> parent, Style style) { return Label(parent, {}, style); }

Widget<Text> IconLabel(Ref<Object> parent, const Art& icon, const Words& words, Style style) {
  // Starts at the parent's width because the label measures this group to find its own.
  const auto group = Group(parent, parent->Size().x).Named("IconLabel");
  const auto picture = Picture(group, icon, 0);
  const auto label = Label(group, words, style);
  // Shrinks the group to the label: in a parent 400 wide, both end up 376 wide. The picture was
  // created with side 0 and is left to the line to size.
  const auto line = group.Size(label.Self()->Size().x, label.Self()->Size().y).Add<IconLine>();
  line->icon = picture;
  line->caption = label;
  return Captioned(group.GetParts(), label, picture);
}

Widget<Text> Ribbon(Ref<Object> parent, const Words& words, float width, Tone tone) {
  const auto ribbon = Picture(parent, LookOf(tone).ribbon, width, 112).Named("Ribbon");
  const auto title = Label(ribbon, words, Style::Heading).FontSize(52).Fill(70, 14, 70, 28);
  title->outlineColor = LookOf(tone).outline;
  return Captioned(ribbon.GetParts(), title);
}

Widget<Text> Chip(Ref<Object> parent, const Words& words, float width, Color color) {
  const auto chip = Plate(parent, color, width, 48).Named("Chip");
  return Captioned(chip.GetParts(), Label(chip, words, Style::Small).Fill(14, 4, 14, 4));
}

Widget<Text> CurrencyPill(Ref<Object> parent, const Art& icon) {
  const auto pill = Picture(parent, "ui/pill", 260, 64).Named("Pill");
  const auto picture = Picture(pill, icon, 58).Left(33);
  const auto amount = Label(pill, Style::Strong).FontSize(34).Fill(66, 6, 20, 6);
  // Keeps a long amount on one line.
  amount->wrap = false;
  return Captioned(pill.GetParts(), amount, picture);
}

// The whole pill takes the click, and the plus is only a picture on it.
Widget<Text> CurrencyPill(Ref<Object> parent, const Art& icon, Action getMore) {
  const auto pill = CurrencyPill(parent, icon).OnClick(std::move(getMore));
  // Widens the right margin from 20 to 60 pixels to clear the plus, which leaves 260 - 66 - 60 =
  // 134 for the amount.
  pill.Caption().Fill(66, 6, 60, 6);
  Picture(Picture(pill, "ui/circle", 46).Tint(Color::Hex(0x1fb5ae)).Right(32), Icon::Plus, 36);
  return pill;
}

// Sizes are shares of the side, so the tile keeps its look at any scale. A side of 200 gives an
// icon of 124, a font of 40 and a label 54 high.
Widget<Text> RewardTile(Ref<Object> parent, const Art& icon, const Words& amount, float side) {
  const auto tile = Picture(parent, "ui/card_light", side, side).Named("Reward");
  Glow(tile, kViolet.WithAlpha(0.5f), side * 0.95f).At(0, side * 0.08f);
  const auto picture = Picture(tile, icon, side * 0.62f).At(0, side * 0.11f);
  const auto label = Label(tile, amount, Style::Strong).FontSize(side * 0.2f).Height(side * 0.27f);
  return Captioned(tile.GetParts(), label.Bottom(0, side * 0.16f + 5), picture);
}

Widget<Text> Badge(Ref<Object> parent, const Words& words) {
  const auto badge = Picture(parent, "ui/badge", 46, 44).Named("Badge").TopRight(14, 14).Pulse(0.1f, 1);
  const auto label = Label(badge, words, Style::Body).FontSize(28).Fill(6, 2, 6, 2);
  label->weight = FontWeight::ExtraBold;
  return Captioned(badge.GetParts(), label);
}

// The main component is the fill image, so an owner sets the progress through the handle, while
// the object and face are the track.
Widget<Image> ProgressBar(Ref<Object> parent, float width, float height, Color color) {
  const auto track = Picture(parent, "ui/bar_back", width, height).Named("Bar");
  // The inset follows the height: 4 pixels for a bar 32 high.
  const auto fill = Picture(track, "ui/bar_fill").Tint(color).Fill(height / 8);
  fill->fill = Image::Fill::Horizontal;
  // Scales both borders by the track's sprite, so that the ends keep their shape: a bar 32 high on
  // a sprite 64 high uses 0.5.
  track->borderScale = fill->borderScale = height / track->sprite.Size().y;
  const auto caption = Label(track, Style::Small).FontSize(height * 0.68f).Fill(12, 0, 12, 0);
  return {fill, {.object = track, .face = track, .caption = caption}};
}

}  // namespace dusk::kit
