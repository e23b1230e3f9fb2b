#include "engine/render/font.h"

#include <set>
#include <vector>

#include "engine/render/texture.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

using FontTest = EngineTest;

// Where a glyph lies on its page, in texels from the top left.
Rect TexelsOf(const Glyph& glyph) {
  const Vec2 size = glyph.texture->Size();
  return {glm::round(Vec2(glyph.uvMin.x, glyph.uvMax.y) * size), glm::round(Vec2(glyph.uvMax.x, glyph.uvMin.y) * size)};
}

std::vector<std::uint32_t> PixelsOf(const Glyph& glyph) {
  const Rect texels = TexelsOf(glyph);
  std::vector<std::uint32_t> pixels;
  for (int y = RoundToInt(texels.min.y); y < RoundToInt(texels.max.y); ++y) {
    const std::uint32_t* row = glyph.texture->Pixels().Row(y);
    pixels.insert(pixels.end(), row + RoundToInt(texels.min.x), row + RoundToInt(texels.max.x));
  }
  return pixels;
}

// Glyphs that grow frame by frame, as a label that pops in makes them, fill the atlas many times over. Each fresh start
// keeps the glyph that the last picture drew, moved to its first place as it was drawn.
TEST_F(FontTest, AFullAtlasStartsAfreshOnItsOwnPageWithWhatWasShownAndClearsWhatItPaintsOver) {
  Font& font = Font::Of(FontWeight::ExtraBold);
  std::set<std::shared_ptr<const Texture>> pages;  // held, so that no address is used twice
  int restarts = 0;
  for (int frame = 0; frame < 1000 && restarts < 3; ++frame) {
    // A picture of its own, so that the glyph looked at last is not drawn beside the next one.
    Font::TrimAtlas();
    const auto character = static_cast<char32_t>('A' + frame % 26);
    const auto outline = static_cast<float>(frame / 26);
    const Glyph drawn = font.Picture(character, 120, outline);
    ASSERT_TRUE(drawn.texture);
    pages.insert(drawn.texture->shared_from_this());
    const std::vector<std::uint32_t> pixels = PixelsOf(drawn);
    // Slowly enough that the atlas does not take a second page.
    for (int idle = 0; idle < 3; ++idle) Font::TrimAtlas();

    // It was moved, if at all, not drawn again.
    const std::uint64_t paints = drawn.texture->Paints();
    const Glyph& kept = font.Picture(character, 120, outline);
    EXPECT_EQ(kept.texture->Paints(), paints);
    if (kept.uvMin.x != 0 || kept.uvMax.y != 0) continue;
    ++restarts;
    EXPECT_EQ(kept.box.min, drawn.box.min);
    EXPECT_EQ(PixelsOf(kept), pixels);
    // The band to its right held glyphs before.
    const Bitmap& page = kept.texture->Pixels();
    const Rect texels = TexelsOf(kept);
    for (int y = 0; y < RoundToInt(texels.max.y); ++y) {
      for (int x = RoundToInt(texels.max.x); x < page.width; ++x) ASSERT_EQ(page.Row(y)[x], 0u) << x << ", " << y;
    }
  }
  EXPECT_EQ(restarts, 3);
  EXPECT_EQ(pages.size(), 1u);
}

// The page keeps what a window needs to upload after each glyph, and no more however often the atlas starts afresh.
TEST_F(FontTest, AnAtlasThatStartsAfreshTimeAfterTimeKeepsABoundedRecordOfWhatItPainted) {
  Font& font = Font::Of(FontWeight::ExtraBold);
  const Texture* page = nullptr;
  for (int frame = 0, restarts = 0; restarts < 40; ++frame) {
    const std::uint64_t paintsBefore = page ? page->Paints() : 0;
    // A new glyph each time.
    const Glyph& glyph =
        font.Picture(static_cast<char32_t>('A' + frame % 26), 40 + frame % 97, static_cast<float>(frame % 3));
    ASSERT_TRUE(glyph.texture);
    page = glyph.texture;
    const int top = RoundToInt(glyph.uvMax.y * page->Size().y), bottom = RoundToInt(glyph.uvMin.y * page->Size().y);
    const auto painted = page->RowsPaintedAfter(paintsBefore);
    ASSERT_TRUE(painted);
    EXPECT_LE(painted->top, top);
    EXPECT_GE(painted->bottom, bottom);
    ASSERT_LE(page->Changes().size(), static_cast<std::size_t>(page->Size().y)) << "after " << restarts << " restarts";
    const std::uint64_t paintsBeforeTrim = page->Paints();
    for (int idle = 0; idle < 3; ++idle) Font::TrimAtlas();
    // A fresh start moves the glyph to the top left.
    restarts += page->Paints() != paintsBeforeTrim;
  }
  EXPECT_FALSE(page->RowsPaintedAfter(page->Paints()));
}

}  // namespace
}  // namespace dusk
