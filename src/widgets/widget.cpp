/*
 * Does the work behind the chained calls of Widget that need more than one line: placing,
 * aligning, sizing text, popping in and making things pressable. The functions act on the object
 * or the parts they are given and keep no state of their own, so the order of calls in a chain
 * matters.
 */
#include "widgets/widget.h"

#include "core/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "widgets/icon_line.h"

namespace dusk::kit {
namespace {

// Every button answers the finger softly; what it then does may have a sound of its own. The source stands apart, as a
// button often closes its screen.
void PlayPressSound() {
  constexpr const char* kName = "PressSound";
  if (!Object::Find(kName)) Object::Create(kName)->Add<AudioSource>();
  SoundManager::PlaySoundNew(Object::Find(kName)->Get<AudioSource>(), AudioClip("sound/press"));
}

}  // namespace

Widget<Object> Wrap(Ref<Object> object) {
  return {object, {.object = object, .face = object->Get<Image>(), .caption = object->Get<Text>()}};
}

namespace detail {

// The size is read first and set again afterwards, as new anchors can change it on a stretched
// object. Insets from the right or top edge are negated, so Right(40) puts the pivot 40 to the
// left of that edge.
void Pin(Object& object, Vec2 anchor, Vec2 inset) {
  const Vec2 size = object.Size();
  object.SetAnchor(anchor);
  object.SetSize(size);
  object.SetAnchoredPosition({anchor.x == 1 ? -inset.x : inset.x, anchor.y == 1 ? -inset.y : inset.y});
}

void Span(Object& object, int axis, float margin) {
  Vec2 low = object.AnchorMin(), high = object.AnchorMax();
  Vec2 size = object.SizeDelta(), position = object.AnchoredPosition();
  low[axis] = 0;
  high[axis] = 1;
  size[axis] = -2 * margin;
  // Keeps the margins equal for any pivot: with a margin of 10, a pivot of 0 gives 10, one of 0.5
  // gives 0 and one of 1 gives -10.
  position[axis] = margin * (1 - 2 * object.Pivot()[axis]);
  object.SetAnchors(low, high);
  object.SetSizeDelta(size);
  object.SetAnchoredPosition(position);
}

void Align(const Parts& parts, TextAlign align) {
  parts.caption->align = align;
  Object& object = *parts.object;
  // A label stretched across its parent already has its ends in place, and a caption on a child
  // must not move the pivot of the whole widget.
  const bool isPinnedLabel = parts.caption->Self() == parts.object && object.AnchorMin().x == object.AnchorMax().x;
  if (isPinnedLabel) object.SetPivot({align == TextAlign::Left ? 0 : 1, object.Pivot().y});
}

void SetFontSize(const Parts& parts, float size) {
  ApplyFontSize(*parts.caption, size);
  // Otherwise the IconLine would set its own font size at its next arrangement.
  if (const auto line = parts.object->Get<IconLine>()) line->fontShare = 0;
  Object& label = parts.caption->Owner();
  const float lineHeight = size * Font::kLineHeight + 2;
  // Grows a box that is too low for one line, but never shrinks one.
  if (label.Size().y < lineHeight) label.SetSize({label.Size().x, lineHeight});
}

void PopIn(Ref<Object> object, float delaySeconds) {
  const auto motion = GetOrAdd<Motion>(object);
  motion->popGroup = GetOrAdd<CanvasGroup>(object);
  motion->popDelaySeconds = delaySeconds;
  // An active Motion was enabled before it had a group to fade, so its start is run again to begin
  // the pop.
  if (motion->IsActiveAndEnabled()) motion->OnEnable();
}

void SetDimming(Ref<Object> object, bool dims) {
  if (const auto dimming = object->Get<DimWhenLocked>()) dimming->SetEnabled(dims);
}

Ref<Button> MakePressable(const Parts& parts) {
  // A second OnClick adds its action to the same button, without a second press sound.
  if (const auto present = parts.object->Get<Button>()) return present;
  const auto button = parts.object->Add<Button>();
  button->onPress.Add([] { PlayPressSound(); });
  Ref<Graphic> surface = parts.object->Get<Graphic>();
  // A widget that draws nothing needs a graphic to be hit, so it gets a clear one.
  if (!surface) surface = parts.object->Add<Image>(Sprite(), kClear);
  surface->raycastTarget = true;
  // What is stretched over its parent is a backdrop, which should not flinch.
  if (parts.object->AnchorMax() - parts.object->AnchorMin() != Vec2(1))
    GetOrAdd<Motion>(parts.object)->control = button;
  return button;
}

}  // namespace detail
}  // namespace dusk::kit
