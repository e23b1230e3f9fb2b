// Buttons. They sink under a finger and, all but the tab and the hit area, look dimmed while they are not interactable.
// On the oblong ones the icon and the caption grow with the button's height.
#pragma once

#include "widgets/widget.h"

namespace dusk::kit {

// 340 by 104.
Widget<Button> TextButton(Ref<Object> parent, Tone tone, const Words& words, const Art& icon = {});
// Gold and 400 by 124: the screen's main action.
Widget<Button> PrimaryButton(Ref<Object> parent, const Words& words, const Art& icon = {});
Widget<Button> SecondaryButton(Ref<Object> parent, const Words& words, const Art& icon = {});
// 260 by 88; the caption is the price.
Widget<Button> PriceButton(Ref<Object> parent, const Art& currency, const Words& price = {}, Tone tone = Tone::Teal);
Widget<Button> VideoButton(Ref<Object> parent, const Words& words, Tone tone = Tone::Teal);

Widget<Button> RoundButton(Ref<Object> parent, const Art& icon, float side = 88);
// A round button with its name underneath, as along the sides of the home screen.
Widget<Button> MenuButton(Ref<Object> parent, const Art& icon, const Words& words, float side = 136);
// A picture that can be pressed.
Widget<Button> IconButton(Ref<Object> parent, const Art& icon, float side = 88);
Widget<Button> CloseButton(Ref<Object> parent);
// Comes placed in its parent's top left corner.
Widget<Button> BackButton(Ref<Object> parent);

// 280 by 84. Activate its Highlight(), or give its face the sprite "ui/tab_on", while it is the open one.
Widget<Button> Tab(Ref<Object> parent, const Words& words, const Art& icon = {});
// Invisible; covers its parent until it is given a place and a size.
Widget<Button> HitArea(Ref<Object> parent);

}  // namespace dusk::kit
