/*
 * Draws a sprite into its object's rectangle by one of three routes: a dial cut from polygons, a
 * nine-slice, or a single part. Draw settles the source and target rectangles first, then hands
 * them to the helper that fits the fill and the border.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/render/polygon.h"
#include "engine/scene/object.h"

namespace dusk {
namespace {

Rect Centred(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

// Axis 0 is x and 1 is y. A rectangle 200 wide at amount 0.25 keeps its left 50, or its right 50
// when reversed.
Rect FilledPart(Rect rect, int axis, float amount, bool reversed) {
  const float length = rect.Size()[axis] * amount;
  if (reversed) {
    rect.min[axis] = rect.max[axis] - length;
  } else {
    rect.max[axis] = rect.min[axis] + length;
  }
  return rect;
}

// Corners shrink in proportion to fit `whole`, so they stay round. A bar's `part` may squeeze them further.
void AddNineSlice(DrawList& list, const Sprite& sprite, const Rect& whole, const Rect& part, float scale) {
  const SpriteBorder border = sprite.Border();
  // The floor on the border sums keeps the divisions below from dividing by zero when a side pair
  // has no border.
  const Vec2 low(border.left, border.bottom), high(border.right, border.top), both = glm::max(low + high, 1e-3f);
  // Borders of 20 and 20 in a whole 30 wide lower a scale of 1 to 0.75, for corners of 15. If the
  // part is only 15 wide, its horizontal fit drops to 0.375 and the two ends of 7.5 meet.
  scale = std::min({scale, whole.Width() / both.x, whole.Height() / both.y});
  const Vec2 fit = glm::min(Vec2(scale), part.Size() / both);

  // Borders that meet leave no middle; a sliver from where they do stands in for it.
  const Vec2 middleEnd = glm::max(sprite.Size() - high, low + 0.01f);
  const std::array source{Vec2(0), low, middleEnd, sprite.Size()};
  const std::array target{part.min, part.min + low * fit, part.max - high * fit, part.max};
  for (const int row : {1, 0, 2}) {
    for (const int column : {1, 0, 2}) {
      const auto cell = [&](const std::array<Vec2, 4>& cuts) {
        return Rect{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
      };
      list.AddPart(sprite, cell(source), cell(target));
    }
  }
}

void AddDial(DrawList& list, const Sprite& sprite, const Rect& rect, float amount, bool counterClockwise) {
  const SpriteData& data = sprite.Data();
  const Vec2 stretch = rect.Size() / data.size;
  // The texture holds only the sprite's ink, so that area is stretched into place while the wedge
  // still turns about the centre of the full rectangle.
  const Rect ink{rect.min + data.inkMin * stretch, rect.min + data.inkMax * stretch};
  // Angles are in degrees, with 90 at the top. A clockwise quarter sweeps 90, so it runs from 0 to
  // 90 and is drawn as 0 to 45 and 45 to 90.
  const float sweep = 360 * amount, start = counterClockwise ? 90 : 90 - sweep;
  // Two halves, each of which is convex.
  for (const float from : {start, start + sweep / 2}) {
    Polygon wedge = Polygon::Quad(ink, data.uvMin, data.uvMax, kWhite);
    wedge.KeepLeftOf(rect.Center(), Direction(from));
    wedge.KeepLeftOf(rect.Center(), -Direction(from + sweep / 2));
    list.AddPolygon(*data.texture, wedge.Corners());
  }
}

}  // namespace

void Image::SetNativeSize() { Owner().SetSize(sprite.Size()); }

void Image::Draw(DrawList& list) {
  Rect target = Owner().LocalRect();
  const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
  if (sprite.IsMissing() || target.IsEmpty() || !(amount > 0)) return;
  if (!list.state.toScreen.BoxOf(target).Overlaps(list.state.clip)) return;
  list.state.grey = grey;

  const Sprite& picture = sprite ? sprite : Sprite::White();
  Rect source{Vec2(0), picture.Size()};
  const Vec2 ratio = target.Size() / picture.Size();
  if (sprite && fit == Fit::KeepAspect) target = Centred(target.Center(), picture.Size() * std::min(ratio.x, ratio.y));
  // Cover crops the source and leaves the target alone. A 100 by 50 sprite in a 200 by 200 target
  // has ratios 2 and 4, so its middle 50 by 50 is shown.
  if (sprite && fit == Fit::Cover) source = Centred(source.Center(), target.Size() / std::max(ratio.x, ratio.y));
  if (fill == Fill::Radial && amount < 1) return AddDial(list, picture, target, amount, fillReversed);

  const auto filled = [&](const Rect& rect) {
    return amount < 1 ? FilledPart(rect, fill == Fill::Horizontal ? 0 : 1, amount, fillReversed) : rect;
  };
  const SpriteBorder border = picture.Border();
  if (fit == Fit::Stretch && border.left + border.top + border.right + border.bottom > 0) {
    // The unfilled target goes along as the whole, so a bar's corners keep their size until the
    // filled part is too short for them.
    AddNineSlice(list, picture, target, filled(target), borderScale * list.state.unitsPerPixel);
  } else {
    // Source and target are cut by the same share, so a partly filled picture is cropped and not
    // squeezed.
    list.AddPart(picture, filled(source), filled(target));
  }
}

}  // namespace dusk
