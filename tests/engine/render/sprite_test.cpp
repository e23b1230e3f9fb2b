#include "engine/render/sprite.h"

#include "engine/data/resources.h"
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

TEST_F(SpriteTest, ADownloadIsCheckedAndIsFreedWithItsLastCopy) {
  const std::string path = testing::TempDir() + "dusk_download.png";
  const auto png = [&](int width) {
    Bitmap(width, 8).SavePng(path);
    const std::string bytes = ReadFile(path).value();
    std::remove(path.c_str());
    return bytes;
  };
  const std::string hugeJpeg("\xff\xd8\xff\xc0\x00\x11\x08\xf0\x00\xf0\x00", 11);
  for (const std::string& bad : {std::string(), std::string("<html>"), png(16).substr(0, 40), png(3000), hugeJpeg}) {
    EXPECT_FALSE(Sprite::FromImageBytes(bad));
  }

  Sprite icon = Sprite::FromImageBytes(png(16));
  EXPECT_EQ(icon.Size(), Vec2(16, 8));
  const std::weak_ptr<Texture> pixels = icon.Data().texture;
  icon = {};
  EXPECT_TRUE(pixels.expired());
}

}  // namespace
}  // namespace dusk
