/*
 * Draws a sprite at the draw list's scale, mirrored by negating an axis, and measures its upright
 * box in the world.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/object.h"

namespace dusk {

Vec2 SpriteRenderer::WorldSize() const {
  return Affine::Of(Owner().WorldMatrix()).BoxOf({Vec2(0), sprite.WorldSize()}).Size();
}

void SpriteRenderer::Draw(DrawList& list) {
  const float scale = list.state.unitsPerPixel;
  list.AddSprite(sprite, {.x = {flipX ? -scale : scale, 0}, .y = {0, flipY ? -scale : scale}});
}

}  // namespace dusk
