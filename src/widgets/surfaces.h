// The widgets that hold others: pages, dialogs, panels and cards, and the rows, grids and lists that arrange them.
#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "widgets/widget.h"

namespace dusk::kit {

// A new canvas at the top of the scene.
Widget<Canvas> CanvasRoot(std::string name, int order = Canvas::kFrontOrder);
// Covers its parent and draws nothing: the root of a screen.
Widget<CanvasGroup> Page(Ref<Object> parent, std::string name = "Page");
// A page that darkens what lies behind it and keeps presses from it: the root of a popup.
Widget<CanvasGroup> Modal(Ref<Object> parent, std::string name = "Modal");
Widget<Image> Dimmer(Ref<Object> parent, float opacity = kDimmerOpacity);
// An empty rectangle, to move or hide several widgets together.
Widget<Object> Group(Ref<Object> parent, float width = 0, float height = 0);
// The dark strip along the top of a screen, 104 high.
Widget<Image> TopBar(Ref<Object> parent);

// A panel that pops in. Its title, the caption, is on a ribbon that takes the top 70 pixels and stands 50 above them.
Widget<Image> Dialog(Ref<Object> parent, const Words& title, float width, float height, Tone tone = Tone::Violet);
// The same with a close button on its corner.
Widget<Image> Dialog(Ref<Object> parent, const Words& title, float width, float height, Action close,
                     Tone tone = Tone::Violet);
Widget<Image> Panel(Ref<Object> parent, float width, float height);
Widget<Image> Card(Ref<Object> parent, float width, float height);
// A dark well inside a panel.
Widget<Image> Inset(Ref<Object> parent, float width, float height);
// A speech bubble with dark text, its caption.
Widget<Image> Bubble(Ref<Object> parent, const Words& words, float width, float height);

// These centre their active children, which keep their own sizes.
Widget<Layout> Row(Ref<Object> parent, float gap = 24);
Widget<Layout> Column(Ref<Object> parent, float gap = 24);
Widget<Layout> Grid(Ref<Object> parent, int columns, float gap = 24);

// Clipped lists; their items go into Content().
Widget<ScrollRect> ScrollRow(Ref<Object> parent, float width, float height, float gap = 24);
Widget<ScrollRect> ScrollColumn(Ref<Object> parent, float width, float height, float gap = 16);
Widget<ScrollRect> ScrollGrid(Ref<Object> parent, float width, float height, int columns, float gap = 16);

}  // namespace dusk::kit
