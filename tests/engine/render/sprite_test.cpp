#include "engine/render/sprite.h"

#include "engine/render/bitmap.h"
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
  const std::weak_ptr<Texture> pixels = picture.Data().texture;
  picture = {};
  EXPECT_TRUE(pixels.expired());
}

}  // namespace
}  // namespace dusk
