// The widgets through which a player sets a value. Wire them with OnChange.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "widgets/widget.h"

namespace dusk::kit {

// On or off, 128 by 64.
Widget<Toggle> Switch(Ref<Object> parent);
Widget<Toggle> CheckBox(Ref<Object> parent);
Widget<Slider> SliderBar(Ref<Object> parent, float width, Color color = kGold);
// A progress bar that is set through a slider, and cannot be dragged.
Widget<Slider> Gauge(Ref<Object> parent, float width, float height = 40, Color color = kTeal);
// These two are 76 high.
Widget<InputField> TextInput(Ref<Object> parent, const Words& placeholder, float width);
Widget<Dropdown> ChoiceBox(Ref<Object> parent, const std::vector<std::string>& options, float width);

}  // namespace dusk::kit
