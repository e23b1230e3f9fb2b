// A sprite that fills its object's rectangle on a canvas; without a sprite, a plain colour. A sprite with a border is
// nine-sliced, and its corners shrink when the rectangle is too small for them.
#pragma once

#include <utility>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace dusk {

class Image : public Graphic {
 public:
  enum class Fit { Stretch, KeepAspect, Cover };
  // Bars grow from the left or the bottom, a dial clockwise from the top. A nine-sliced bar keeps both its ends.
  enum class Fill { None, Horizontal, Vertical, Radial };

  explicit Image(Sprite picture = {}, Color tint = {1, 1, 1, 1}) : sprite(std::move(picture)) {
    color = tint;
    raycastTarget = true;
  }

  // Gives the object the sprite's size.
  void SetNativeSize();
  void Draw(DrawList& list) override;

  Sprite sprite;
  Fit fit = Fit::Stretch;
  Fill fill = Fill::None;
  float fillAmount = 1;
  bool fillReversed = false;  // from the right, from the top, or counter-clockwise
  float borderScale = 1;      // of a nine-slice's corners
  bool grey = false;
};

}  // namespace dusk
