/*
 * Assembles the buttons from a few shared steps. Oblong lays an icon and a caption on a face,
 * RoundButton insets an icon in one, and both finish in Pressable, which adds the press behaviour
 * and the dimming. The text, price and video variants go through TextButton and differ in tone,
 * size or icon, while the menu, close and back buttons start from RoundButton.
 */
#include "widgets/buttons.h"

#include "widgets/displays.h"
#include "widgets/icon_line.h"

namespace dusk::kit {
namespace {

// The face of a button stands this far above the middle of its sprite, which ends in a lip and a shadow.
constexpr float kFaceLiftPixels = 4;

// Call it once the parts are complete: the dimming component receives the caption they hold at
// this moment. It also renames the object, replacing the name given by Picture.
Widget<Button> Pressable(const Parts& parts) {
  const auto button = detail::MakePressable(parts);
  parts.object->name = "Button";
  parts.object->Add<DimWhenLocked>(button, parts.caption);
  return {button, parts};
}

// Works on its own copy of the parts and records the icon and caption there before Pressable, so
// that both the dimming and the returned widget know them.
Widget<Button> Oblong(Parts parts, const Words& words, const Art& icon, float liftPixels) {
  const auto line = parts.object->Add<IconLine>();
  line->icon = parts.icon = Picture(parts.object, icon, 0);
  line->caption = parts.caption = Label(parts.object, words, Style::Heading);
  line->iconShare = 0.62f;
  line->fontShare = 0.42f;
  line->paddingShare = 0.2f;
  line->liftPixels = liftPixels;
  return Pressable(parts);
}

}  // namespace

Widget<Button> TextButton(Ref<Object> parent, Tone tone, const Words& words, const Art& icon) {
  const auto button = Oblong(Picture(parent, LookOf(tone).button, 340, 104).GetParts(), words, icon, kFaceLiftPixels);
  button.Caption()->outlineColor = LookOf(tone).outline;
  return button;
}

Widget<Button> PrimaryButton(Ref<Object> parent, const Words& words, const Art& icon) {
  // The later size replaces the 340 by 104 from TextButton; icon and caption follow, being laid
  // out in shares.
  return TextButton(parent, Tone::Gold, words, icon).Size(400, 124);
}

Widget<Button> SecondaryButton(Ref<Object> parent, const Words& words, const Art& icon) {
  return TextButton(parent, Tone::Violet, words, icon);
}

Widget<Button> PriceButton(Ref<Object> parent, const Art& currency, const Words& price, Tone tone) {
  return TextButton(parent, tone, price, currency).Size(260, 88);
}

Widget<Button> VideoButton(Ref<Object> parent, const Words& words, Tone tone) {
  return TextButton(parent, tone, words, Icon::Video);
}

Widget<Button> RoundButton(Ref<Object> parent, const Art& icon, float side) {
  const auto face = Picture(parent, "ui/round", side);
  const auto picture = Picture(face, icon, 0).Fill();
  // The anchors span 0.81 - 0.19 = 0.62 of the face, so the icon scales with it: about 55 pixels
  // at a side of 88.
  picture.Self()->SetAnchors(Vec2(0.19f), Vec2(0.81f));
  return Pressable({.object = face, .face = face, .icon = picture});
}

Widget<Button> MenuButton(Ref<Object> parent, const Art& icon, const Words& words, float side) {
  const auto button = RoundButton(parent, icon, side);
  Parts parts = button.GetParts();
  // Is 60 pixels wider than the face to leave room for longer names: 196 at the default side of
  // 136. It is added after Pressable, so the dimming component is not given it.
  parts.caption = Label(button, words, Style::Small).Size(side + 60, 44).Bottom(0, -16);
  return {button, parts};
}

Widget<Button> IconButton(Ref<Object> parent, const Art& icon, float side) {
  const auto picture = Picture(parent, icon, side);
  // One picture is object, face and icon at once, so changing the face changes the icon too.
  return Pressable({.object = picture, .face = picture, .icon = picture});
}

Widget<Button> CloseButton(Ref<Object> parent) { return RoundButton(parent, Icon::Close).Skin("ui/round_close"); }

Widget<Button> BackButton(Ref<Object> parent) { return RoundButton(parent, Icon::Back).TopLeft(68, 52); }

Widget<Button> Tab(Ref<Object> parent, const Words& words, const Art& icon) {
  const auto face = Picture(parent, "ui/tab", 280, 84);
  const auto highlight = Picture(face, "ui/tab_on").Fill().Hidden();
  // A lift of 0 leaves the line unraised, unlike TextButton's 4 pixels. NeverDim is needed because
  // Oblong ends in Pressable, which adds the dimming.
  return Oblong({.object = face, .face = face, .highlight = highlight}, words, icon, 0).NeverDim();
}

Widget<Button> HitArea(Ref<Object> parent) {
  const auto area = Picture(parent, {}).Tint(kClear).Fill().Named("HitArea");
  // Bypasses Pressable, so the area gets no dimming and keeps its own name.
  return {detail::MakePressable(area.GetParts()), area.GetParts()};
}

}  // namespace dusk::kit
