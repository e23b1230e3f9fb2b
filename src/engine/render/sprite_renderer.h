// Shows a sprite with its pivot on the object: 100 art pixels to the unit in the world, one to the pixel on a canvas.
#pragma once

#include <utility>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace dusk {

class SpriteRenderer : public Graphic {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite picture, int order = 0) : sprite(std::move(picture)) { sortingOrder = order; }

  // The size of the upright box round it in the world, with the object's scale and rotation.
  Vec2 WorldSize() const;
  void Draw(DrawList& list) override;

  Sprite sprite;
  bool flipX = false, flipY = false;
};

}  // namespace dusk
