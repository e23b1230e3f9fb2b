/*
 * Lays out an icon and its caption side by side as one centred group. Arrange runs on enabling and
 * after each frame's updates, but returns early unless the text, the object's size or the icon's
 * visibility has changed. A change to one of the shares alone therefore waits for the next such
 * change.
 */
#include "widgets/icon_line.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "widgets/theme.h"

namespace dusk::kit {

void IconLine::Arrange() {
  if (!icon || !caption) return;
  const Vec2 size = Owner().Size();
  const bool hasIcon = icon->sprite && icon->Owner().IsActive();
  if (arrangedText_ == caption->text && arrangedFor_ == std::tuple(size, hasIcon)) return;
  arrangedText_ = caption->text;
  arrangedFor_ = {size, hasIcon};

  if (fontShare > 0) ApplyFontSize(*caption, size.y * fontShare);
  const float iconSide = hasIcon ? size.y * iconShare : 0;
  const float lead = caption->text.empty() ? iconSide : iconSide * 1.15f;
  const float room = std::max(size.x - 2 * size.y * paddingShare - lead, 1.f);
  Object& label = caption->Owner();
  const float height = size.y * (1 - 1.7f * paddingShare);
  label.SetSize({room, height});
  // The label was first given the full room, so that the text is measured against the widest box
  // it may have. With an icon of 100 and text 200 wide, lead is 115, the icon's centre is at
  // -107.5 and the text's at 57.5, so the pair spans -157.5 to 157.5.
  const float width = std::min(caption->FittedSize().x + 2, room);
  label.SetSize({width, height});
  label.SetAnchoredPosition({lead / 2, liftPixels});
  icon->Owner().SetSize(Vec2(iconSide));
  icon->Owner().SetAnchoredPosition({(iconSide - lead - width) / 2, liftPixels});
}

}  // namespace dusk::kit
