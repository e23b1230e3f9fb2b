/*
 * Checks how sprites are looked up, how long their pixels live, and that the outline used to draw
 * an art's ink leaves out no visible texel. The outline test walks the texels of the art on its
 * page, maps each back into the sprite's own space, and then counts the vertices a draw list makes
 * of it.
 */
#include "engine/render/sprite.h"

#include <optional>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

using SpriteTest = EngineTest;

TEST_F(SpriteTest, AnUnknownNameIsAnErrorButNoNameIsNot) {
  EXPECT_TRUE(Sprite("ui/panel"));
  EXPECT_FALSE(Sprite("").IsMissing());
  EXPECT_TRUE(Sprite("ui/nothing").IsMissing());
  EXPECT_TRUE(ClaimError("ui/nothing"));
}

TEST_F(SpriteTest, APictureInMemoryIsFreedWithItsLastCopy) {
  Sprite picture = Sprite::FromPixels(Bitmap(16, 8));
  EXPECT_EQ(picture.Size(), Vec2(16, 8));
  // A weak pointer watches the texture without keeping it alive.
  const std::weak_ptr<Texture> pixels = picture.Data().texture;
  picture = {};
  EXPECT_TRUE(pixels.expired());
}

// A glow or a ring is drawn as the octagon round its ink, which must hold every texel that shows.
TEST_F(SpriteTest, ArtWithClearCornersIsDrawnAsTheOutlineRoundItsInkUnlessItIsDrawnSmall) {
  for (const char* name : {"fx/rune_ring", "fx/flare"}) {
    SCOPED_TRACE(name);
    const SpriteData& art = Sprite(name).Data();
    ASSERT_GE(art.outline.size(), 5u);
    const std::optional<Bitmap> page = art.texture->Load();
    ASSERT_TRUE(page);
    const Vec2 pageSize = art.texture->Size(), inkSize = art.inkMax - art.inkMin;
    // Counterclockwise, with y up.
    const auto holds = [&](Vec2 point) {
      for (std::size_t i = 0; i < art.outline.size(); ++i) {
        const Vec2 from = art.outline[i], along = art.outline[(i + 1) % art.outline.size()] - from;
        // The cross product is negative when the point lies to the right of an edge, which is
        // outside for a counterclockwise outline. The small slack allows for rounding on the edge
        // itself.
        if (along.x * (point.y - from.y) - along.y * (point.x - from.x) < -1e-3f) return false;
      }
      return true;
    };

    // Rows run down the page while the sprite's y runs up, so the top row comes from uvMax.y, the
    // smaller of the two.
    const glm::ivec2 topLeft = glm::round(Vec2(art.uvMin.x, art.uvMax.y) * pageSize);
    const glm::ivec2 bottomRight = glm::round(Vec2(art.uvMax.x, art.uvMin.y) * pageSize);
    int shown = 0, outside = 0;
    for (int y = topLeft.y; y < bottomRight.y; ++y) {
      for (int x = topLeft.x; x < bottomRight.x; ++x) {
        if ((page->Row(y)[x] >> 24) == 0) continue;
        ++shown;
        const Vec2 uv = (Vec2(x, y) + 0.5f) / pageSize;
        outside += !holds(art.inkMin + (uv - art.uvMin) / (art.uvMax - art.uvMin) * inkSize);
      }
    }
    // Without visible texels the count of those outside would be zero and prove nothing.
    EXPECT_GT(shown, 1000);
    EXPECT_EQ(outside, 0);

    DrawList list;
    const auto vertices = [&](float scale) {
      list.Begin({1280, 720});
      list.AddSprite(Sprite(name), Affine::Place({640, 360}, 30, Vec2(scale)));
      return list.Batches()[0].vertices.size();
    };
    // A polygon of n corners takes n - 2 triangles, so an octagon has 18 vertices. Drawn small, it
    // falls back to a quad of two triangles.
    EXPECT_EQ(vertices(1), 3 * (art.outline.size() - 2));
    EXPECT_EQ(vertices(0.3f), 6u);
  }
}

}  // namespace
}  // namespace dusk
