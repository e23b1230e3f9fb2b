/*
 * Builds the widgets that take a value from the player, by putting a control component on
 * pictures, labels and bars made elsewhere in the kit. Most go through Controlled, which makes the
 * face catch presses and adds the dimming for a locked control. The returned handle has the
 * control as its main component, so OnChange and Locked work on it directly.
 */
#include "widgets/inputs.h"

#include "widgets/displays.h"
#include "widgets/surfaces.h"

namespace dusk::kit {
namespace {

constexpr float kFieldHeightPixels = 76;
constexpr float kOptionHeightPixels = 64;
constexpr float kOptionsPaddingPixels = 10;
constexpr int kMostOptionsShown = 6;
constexpr int kOptionsOrder = 30000;  // above every screen and popup

// Needs both a face and an object in the parts. DimWhenLocked gets no caption here, so locking
// greys and fades the widget but leaves text outlines as they are.
template <class T>
Widget<T> Controlled(const Parts& parts) {
  parts.face->raycastTarget = true;
  const auto control = parts.object->Add<T>();
  parts.object->Add<DimWhenLocked>(control);
  return {control, parts};
}

// The Motion is given the toggle as its control, which makes the face swell under the pointer and
// sink under a finger.
Widget<Toggle> Toggled(const Widget<Image>& face, Ref<Object> checkmark) {
  const auto toggle = Controlled<Toggle>(face.Named("Toggle").GetParts());
  toggle->SetCheckmark(checkmark);
  toggle.Add<Motion>()->control = toggle;
  return toggle;
}

}  // namespace

Widget<Toggle> Switch(Ref<Object> parent) {
  const auto face = Picture(parent, "ui/toggle_off");
  return Toggled(face, Picture(face, "ui/toggle_on").Fill());
}

Widget<Toggle> CheckBox(Ref<Object> parent) {
  const auto face = Picture(parent, "ui/input");
  return Toggled(face, Picture(face, Icon::Check).Fill(4));
}

Widget<Slider> SliderBar(Ref<Object> parent, float width, Color color) {
  // The area that takes the finger is taller than the track.
  const auto area = Picture(parent, {}, width, 64).Tint(kClear).Named("Slider");
  // The clear picture is the face, so presses land on the full 64 pixels of height although the
  // bar is 32 high.
  const auto slider = Controlled<Slider>(area.GetParts());
  slider->fill = ProgressBar(area, width, 32, color).FullWidth();
  slider->handle = Picture(area, "ui/knob", 56);
  return slider;
}

// Adds the slider directly instead of through Controlled: it is never interactable, so
// DimWhenLocked would keep the bar grey and faded.
Widget<Slider> Gauge(Ref<Object> parent, float width, float height, Color color) {
  const auto bar = ProgressBar(parent, width, height, color);
  const auto slider = bar.Add<Slider>();
  slider->interactable = false;
  slider->fill = bar;
  return {slider, bar.GetParts()};
}

Widget<InputField> TextInput(Ref<Object> parent, const Words& placeholder, float width) {
  const auto face = Picture(parent, "ui/input", width, kFieldHeightPixels).Named("Input");
  const auto label = Label(face).Fill(24, 6, 24, 6).AlignLeft();
  // What a player types is shown as it is, with markup left as plain characters.
  label->richText = false;
  const auto input = Controlled<InputField>({.object = face, .face = face, .caption = label});
  input->label = label;
  input->placeholder = Label(face, placeholder).Fill(24, 6, 24, 6).AlignLeft().Tint(kEdge);
  return input;
}

Widget<Dropdown> ChoiceBox(Ref<Object> parent, const std::vector<std::string>& options, float width) {
  const auto face = Picture(parent, "ui/input", width, kFieldHeightPixels).Named("Choice");
  const auto caption = Label(face).Fill(24, 6, 70, 6).AlignLeft();
  const auto arrow = Picture(face, Icon::Down, 44).Right(40);
  const auto choice = Controlled<Dropdown>({.object = face, .face = face, .icon = arrow, .caption = caption});

  // The sheet grows with the options up to six rows, after which the list scrolls. Three options
  // give 3 * 64 + 20 = 212, nine give 6 * 64 + 20 = 404.
  const int shown = std::min(static_cast<int>(options.size()), kMostOptionsShown);
  const float height = shown * kOptionHeightPixels + 2 * kOptionsPaddingPixels;
  // With its pivot on its top edge, the sheet hangs down from 4 pixels below the field. It stays
  // hidden until the dropdown opens it.
  const auto sheet = Picture(face, "ui/input", width, height).Pivot(0.5f, 1).Bottom(0, -4).Hidden();
  sheet.Add<Canvas>(kOptionsOrder);
  const auto list = ScrollColumn(sheet, width, height - 2 * kOptionsPaddingPixels, 0).Content();
  // ScrollView pads its content by 12; without this reset the rows would be taller than the view
  // even when they should just fit.
  list->Get<Layout>()->padding = Vec2(0);
  for (const std::string& option : options) {
    const auto row = Group(list, width - 2 * kOptionsPaddingPixels, kOptionHeightPixels);
    const auto mark = Plate(row, kEdge, 0, 0).Fill(2);
    Label(row, option).Fill(16, 4, 16, 4).AlignLeft();
    // MakePressable gives the row a button with the press sound, and a clear image to catch the
    // press.
    choice->AddOption(option, detail::MakePressable(row.GetParts()), mark);
  }
  choice->caption = caption;
  choice->list = sheet;
  return choice;
}

}  // namespace dusk::kit
