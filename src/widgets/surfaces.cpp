/*
 * Builds the containers of a screen: canvases, pages, dialogs, panels, layouts and scrolling
 * lists. Each function creates an object under its parent and returns a handle whose parts tell
 * later calls where the face, the caption or the content is. Surfaces catch presses, while groups
 * and plain pictures let them through. The three scrolling lists share ScrollView and differ in
 * the kind of layout that holds their items.
 */
#include "widgets/surfaces.h"

#include "widgets/buttons.h"
#include "widgets/displays.h"

namespace dusk::kit {
namespace {

constexpr float kTopBarHeightPixels = 104;
constexpr float kListPaddingPixels = 12;

// Unlike a picture, a surface keeps presses from what lies behind it.
Widget<Image> Surface(Ref<Object> parent, const Art& art, float width, float height) {
  const auto surface = Picture(parent, art, width, height);
  surface->raycastTarget = true;
  return surface;
}

// The same widget with a caption among its parts, so that calls such as TextColor or FontSize on
// the result reach a text that lies on a child object.
Widget<Image> WithCaption(const Widget<Image>& widget, Ref<Text> caption) {
  return {widget, {.object = widget, .face = widget, .caption = caption}};
}

// The layout is the main component, so callers can set its padding or columns through the handle.
Widget<Layout> Arranged(Ref<Object> parent, Layout::Kind kind, float gap) {
  const auto group = Group(parent);
  return {group.Add<Layout>(kind, gap), group.GetParts()};
}

// Makes a clipped view with a content object inside it that carries the layout. The view's image
// is clear but still catches presses, so a drag can begin between the items.
Widget<ScrollRect> ScrollView(Ref<Object> parent, Vec2 size, Layout::Kind kind, float gap) {
  const auto view = Surface(parent, {}, size.x, size.y).Tint(kClear).Clip().Named("List");
  const auto content = Arranged(view, kind, gap).Named("Content");
  const bool isRow = kind == Layout::Kind::Row;
  if (isRow) {
    // The content is held at its starting edge by both anchor and pivot, so it grows away from
    // that edge as items are added. Left or Top must come before the full span: pinning sets the
    // anchors of both axes and would undo it.
    content.Pivot(0, 0.5f).Left(0).FullHeight();
  } else {
    content.Pivot(0.5f, 1).Top(0, 0).FullWidth();
  }
  // The content takes its size from its items, which tells the scroll rect how far there is to
  // scroll.
  content->fitContent = true;
  content->padding = Vec2(kListPaddingPixels);

  const auto scroll = view.Add<ScrollRect>();
  scroll->content = content;
  scroll->horizontal = isRow;
  scroll->vertical = !isRow;
  // The content is handed out so that callers can add items to it, and so that ScrollGrid can find
  // the layout there.
  return {scroll, {.object = view, .face = view, .content = content}};
}

}  // namespace

Widget<Canvas> CanvasRoot(std::string name, int order) {
  const auto object = Object::Create(std::move(name));
  return {object->Add<Canvas>(order), {.object = object}};
}

Widget<CanvasGroup> Page(Ref<Object> parent, std::string name) {
  const auto page = Group(parent).Named(std::move(name)).Fill();
  return {page.Add<CanvasGroup>(), page.GetParts()};
}

Widget<CanvasGroup> Modal(Ref<Object> parent, std::string name) {
  const auto page = Page(parent, std::move(name));
  // The darkening image sits on the page's own object and is its face, so it covers just what the
  // page covers and Tint on the result changes it.
  return {page, {.object = page, .face = page.Add<Image>(Sprite("ui/pixel"), kInk.WithAlpha(kDimmerOpacity))}};
}

Widget<Image> Dimmer(Ref<Object> parent, float opacity) {
  // Without a picture, an opaque one is known to hide all that lies behind it, which is then not drawn.
  return Surface(parent, Sprite(), 0, 0).Tint(kInk.WithAlpha(opacity)).Fill().Named("Dimmer");
}

// At the default size of 0 by 0 it is a point at its parent's centre, and what is placed in it is
// measured from there.
Widget<Object> Group(Ref<Object> parent, float width, float height) {
  return Wrap(Object::Create("Group", parent)).Size(width, height);
}

Widget<Image> TopBar(Ref<Object> parent) {
  const auto bar = Picture(parent, "ui/pixel", 0, kTopBarHeightPixels).Tint(kInk.WithAlpha(0.82f)).Named("TopBar");
  Picture(bar, "ui/band", 0, 3).Tint(kEdge.WithAlpha(0.6f)).Bottom(0, 0).FullWidth();
  // The position is that of the centre, so half the height puts the bar's upper edge on the
  // parent's. FullWidth comes last, as Top would reset the horizontal anchors.
  return bar.Top(0, kTopBarHeightPixels / 2).FullWidth();
}

// The ribbon is 220 narrower than the panel, within limits: a width of 900 gives 680, 500 gives
// the least of 360, and 1200 the most of 820. As a child of the panel it pops in with it.
Widget<Image> Dialog(Ref<Object> parent, const Words& title, float width, float height, Tone tone) {
  const auto panel = Panel(parent, width, height).PopIn();
  const auto ribbon = Ribbon(panel, title, std::clamp(width - 220, 360.f, 820.f), tone).Top(0, 10);
  return WithCaption(panel, ribbon.Caption());
}

// Adds the button to a dialog from the overload above, whose caption is still the title. The
// button's centre lies 22 pixels inwards from both edges of the corner.
Widget<Image> Dialog(Ref<Object> parent, const Words& title, float width, float height, Action close, Tone tone) {
  const auto dialog = Dialog(parent, title, width, height, tone);
  CloseButton(dialog).TopRight(22, 22).OnClick(std::move(close));
  return dialog;
}

Widget<Image> Panel(Ref<Object> parent, float width, float height) {
  return Surface(parent, "ui/panel", width, height).Named("Panel");
}

Widget<Image> Card(Ref<Object> parent, float width, float height) {
  return Surface(parent, "ui/card", width, height).Named("Card");
}

Widget<Image> Inset(Ref<Object> parent, float width, float height) {
  return Picture(parent, "ui/inset", width, height).Named("Inset");
}

// This is a picture and not a surface, so it does not keep presses from what lies behind it.
Widget<Image> Bubble(Ref<Object> parent, const Words& words, float width, float height) {
  const auto bubble = Picture(parent, "ui/bubble", width, height).Named("Bubble");
  return WithCaption(bubble, Label(bubble, words).Tint(kInk).Fill(30, 16, 30, 16));
}

Widget<Layout> Row(Ref<Object> parent, float gap) { return Arranged(parent, Layout::Kind::Row, gap).Named("Row"); }

Widget<Layout> Column(Ref<Object> parent, float gap) {
  return Arranged(parent, Layout::Kind::Column, gap).Named("Column");
}

Widget<Layout> Grid(Ref<Object> parent, int columns, float gap) {
  const auto grid = Arranged(parent, Layout::Kind::Grid, gap).Named("Grid");
  grid->columns = columns;
  return grid;
}

Widget<ScrollRect> ScrollRow(Ref<Object> parent, float width, float height, float gap) {
  return ScrollView(parent, {width, height}, Layout::Kind::Row, gap);
}

Widget<ScrollRect> ScrollColumn(Ref<Object> parent, float width, float height, float gap) {
  return ScrollView(parent, {width, height}, Layout::Kind::Column, gap);
}

// The columns belong to the layout on the content object, not to the scroll rect that is returned.
Widget<ScrollRect> ScrollGrid(Ref<Object> parent, float width, float height, int columns, float gap) {
  const auto list = ScrollView(parent, {width, height}, Layout::Kind::Grid, gap);
  list.Content()->Get<Layout>()->columns = columns;
  return list;
}

}  // namespace dusk::kit
