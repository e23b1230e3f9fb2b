// What the kit's functions return: a light handle on a newly built object, to place it, dress it and wire it up in one
// expression. It converts to the Ref of its object, so it serves as a parent, and to that of its main component `T`.
//
//   form->txt_Count = Label(panel, Style::Huge).At(0, 120).Tint(kGold);
//
// Lengths are canvas pixels, y is up, and a position is that of the widget's centre.
#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "widgets/art.h"
#include "widgets/motion.h"
#include "widgets/theme.h"
#include "widgets/words.h"

namespace dusk::kit {

template <class T>
Ref<T> GetOrAdd(Ref<Object> object) {
  const Ref<T> present = object->Get<T>();
  return present ? present : object->Add<T>();
}

// The pieces that a widget is made of; most have only some of them.
struct Parts {
  Ref<Object> object;
  Ref<Image> face;
  Ref<Image> icon;
  Ref<Text> caption;
  Ref<Object> content;    // what a list scrolls
  Ref<Object> highlight;  // what a tab shows when it is the open one
};

namespace detail {
void Pin(Object& object, Vec2 anchor, Vec2 inset);
void Span(Object& object, int axis, float margin);
void Align(const Parts& parts, TextAlign align);
void SetFontSize(const Parts& parts, float size);
void PopIn(Ref<Object> object, float delaySeconds);
void SetDimming(Ref<Object> object, bool dims);
Ref<Button> MakePressable(const Parts& parts);
}  // namespace detail

template <class T>
class Widget {
 public:
  Widget(Ref<T> main, const Parts& parts) : main_(main), parts_(parts) {}

  template <class U>
  requires std::same_as<U, Object> || std::derived_from<T, U>
  operator Ref<U>() const {
    if constexpr (std::same_as<U, Object>) {
      return parts_.object;
    } else {
      return main_;
    }
  }
  T* operator->() const { return main_.operator->(); }
  Ref<T> Main() const { return main_; }
  Ref<Object> Self() const { return parts_.object; }
  const Parts& GetParts() const { return parts_; }

  // Its pieces, as widgets of their own.
  Widget<Image> Face() const { return {parts_.face, {.object = parts_.face->Self(), .face = parts_.face}}; }
  Widget<Image> Symbol() const { return {parts_.icon, {.object = parts_.icon->Self(), .face = parts_.icon}}; }
  Widget<Text> Caption() const {
    return {parts_.caption, {.object = parts_.caption->Self(), .caption = parts_.caption}};
  }
  Ref<Object> Content() const { return parts_.content; }
  Ref<Object> Highlight() const { return parts_.highlight; }

  // Hand the widget, or a piece of it, to a field in the middle of a chain.
  template <class U>
  Widget Into(Ref<U>& field) const {
    field = *this;
    return *this;
  }
  Widget CaptionInto(Ref<Text>& field) const {
    field = parts_.caption;
    return *this;
  }
  Widget IconInto(Ref<Image>& field) const {
    field = parts_.icon;
    return *this;
  }
  Widget FaceInto(Ref<Image>& field) const {
    field = parts_.face;
    return *this;
  }

  // From the parent's centre; or from one of its edges or corners, with distances from an edge counted inwards.
  Widget At(float x, float y) const { return Pinned({0.5f, 0.5f}, x, y); }
  Widget Top(float x, float y) const { return Pinned({0.5f, 1}, x, y); }
  Widget Bottom(float x, float y) const { return Pinned({0.5f, 0}, x, y); }
  Widget Left(float x, float y = 0) const { return Pinned({0, 0.5f}, x, y); }
  Widget Right(float x, float y = 0) const { return Pinned({1, 0.5f}, x, y); }
  Widget TopLeft(float x, float y) const { return Pinned({0, 1}, x, y); }
  Widget TopRight(float x, float y) const { return Pinned({1, 1}, x, y); }
  Widget BottomLeft(float x, float y) const { return Pinned({0, 0}, x, y); }
  Widget BottomRight(float x, float y) const { return Pinned({1, 0}, x, y); }

  Widget Size(float width, float height) const {
    Self()->SetSize({width, height});
    return *this;
  }
  Widget Size(float side) const { return Size(side, side); }
  Widget Width(float width) const { return Size(width, Self()->Size().y); }
  Widget Height(float height) const { return Size(Self()->Size().x, height); }
  // These follow the parent's size from then on. Place the widget before FullWidth or FullHeight.
  Widget Fill(float margin = 0) const { return Fill(margin, margin, margin, margin); }
  Widget Fill(float left, float top, float right, float bottom) const {
    Self()->Stretch({left, bottom}, {right, top});
    return *this;
  }
  Widget FullWidth(float margin = 0) const {
    detail::Span(*Self(), 0, margin);
    return *this;
  }
  Widget FullHeight(float margin = 0) const {
    detail::Span(*Self(), 1, margin);
    return *this;
  }
  Widget Pivot(float x, float y) const {
    Self()->SetPivot({x, y});
    return *this;
  }
  Widget Scale(float scale) const {
    Self()->SetLocalScale(scale);
    return *this;
  }
  Widget Turn(float degrees) const {
    Self()->SetAngle(degrees);
    return *this;
  }
  Widget Mirror() const {
    Self()->SetLocalScale(Self()->LocalScale() * Vec3(-1, 1, 1));
    return *this;
  }

  Widget Named(std::string name) const {
    Self()->name = std::move(name);
    return *this;
  }
  Widget Hidden(bool hidden = true) const {
    Self()->SetActive(!hidden);
    return *this;
  }
  Widget Clip() const {
    GetOrAdd<Mask>(Self());
    return *this;
  }
  // Colours the main component if that draws, or else the face.
  Widget Tint(Color color) const {
    if constexpr (std::derived_from<T, Graphic>) {
      main_->color = color;
    } else {
      parts_.face->color = color;
    }
    return *this;
  }
  Widget Skin(const Art& art) const {
    parts_.face->sprite = art.sprite;
    return *this;
  }
  Widget Additive() const {
    parts_.face->additive = true;
    return *this;
  }

  // On a label, the position then is that of its left or right end.
  Widget AlignLeft() const {
    detail::Align(parts_, TextAlign::Left);
    return *this;
  }
  Widget AlignRight() const {
    detail::Align(parts_, TextAlign::Right);
    return *this;
  }
  Widget AlignTop() const {
    parts_.caption->verticalAlign = TextVerticalAlign::Top;
    return *this;
  }
  Widget FontSize(float size) const {
    detail::SetFontSize(parts_, size);
    return *this;
  }
  Widget TextColor(Color color) const {
    parts_.caption->color = color;
    return *this;
  }

  // Makes a button of any widget. A bound operation gives the object its name.
  Widget OnClick(Action action) const {
    detail::MakePressable(parts_)->onClick.Add(std::move(action));
    return *this;
  }
  // For a switch, a slider, a text input or a choice.
  template <class Call>
  Widget OnChange(Call call) const {
    main_->onValueChanged.Add(std::move(call));
    return *this;
  }
  Widget Locked(bool locked = true) const {
    Self()->template Get<Control>()->interactable = !locked;
    return *this;
  }
  // Keeps its looks while it is not interactable.
  Widget NeverDim() const {
    detail::SetDimming(Self(), false);
    return *this;
  }

  Widget Bob(float pixels = 8, float seconds = 2.4f) const {
    Moves()->bob = {pixels, seconds};
    return *this;
  }
  Widget Pulse(float share = 0.04f, float seconds = 1.2f) const {
    Moves()->pulse = {share, seconds};
    return *this;
  }
  Widget Rock(float degrees = 6, float seconds = 1.6f) const {
    Moves()->rock = {degrees, seconds};
    return *this;
  }
  Widget Spin(float degreesPerSecond) const {
    Moves()->spinDegreesPerSecond = degreesPerSecond;
    return *this;
  }
  // Each time it is activated.
  Widget PopIn(float delaySeconds = 0) const {
    detail::PopIn(Self(), delaySeconds);
    return *this;
  }

  // Adds a component to its object; this ends the chain.
  template <class U, class... Args>
  Ref<U> Add(Args&&... args) const {
    return Self()->template Add<U>(std::forward<Args>(args)...);
  }

 private:
  Widget Pinned(Vec2 anchor, float x, float y) const {
    detail::Pin(*Self(), anchor, {x, y});
    return *this;
  }
  Ref<Motion> Moves() const { return GetOrAdd<Motion>(Self()); }

  Ref<T> main_;
  Parts parts_;
};

// Gives the chain's operations to an object that was made elsewhere, such as the root of a template.
Widget<Object> Wrap(Ref<Object> object);

}  // namespace dusk::kit
