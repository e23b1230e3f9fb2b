#include "engine/render/font.h"

#include <set>

#include "engine/render/texture.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

using FontTest = EngineTest;

// Glyphs that grow frame by frame, as a label that pops in makes them, fill the atlas many times over.
TEST_F(FontTest, AFullAtlasStartsAfreshOnItsOwnPageAndClearsWhatItPaintsOver) {
  Font& font = Font::Of(FontWeight::ExtraBold);
  std::set<std::shared_ptr<const Texture>> pages;  // held, so that no address is used twice
  int restarts = 0;
  for (int frame = 0; frame < 1000 && restarts < 3; ++frame) {
    const Glyph& glyph = font.Picture(static_cast<char32_t>('A' + frame % 26), 120, static_cast<float>(frame / 26));
    ASSERT_TRUE(glyph.texture);
    pages.insert(glyph.texture->shared_from_this());
    // The first glyph of an atlas that starts afresh; the band to its right held glyphs before.
    if (glyph.uvMin.x == 0 && glyph.uvMax.y == 0) {
      ++restarts;
      const Bitmap& pixels = glyph.texture->Pixels();
      const int right = RoundToInt(glyph.uvMax.x * pixels.width), bottom = RoundToInt(glyph.uvMin.y * pixels.height);
      for (int y = 0; y < bottom; ++y) {
        for (int x = right; x < pixels.width; ++x) ASSERT_EQ(pixels.Row(y)[x], 0u) << x << ", " << y;
      }
    }
    // Slowly enough that the atlas does not take a second page.
    for (int idle = 0; idle < 3; ++idle) Font::TrimAtlas();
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
    const Glyph& glyph = font.Picture(static_cast<char32_t>('A' + frame % 26), 120, static_cast<float>(frame / 26 % 4));
    ASSERT_TRUE(glyph.texture);
    page = glyph.texture;
    const int top = RoundToInt(glyph.uvMax.y * page->Size().y), bottom = RoundToInt(glyph.uvMin.y * page->Size().y);
    const auto painted = page->RowsPaintedAfter(paintsBefore);
    ASSERT_TRUE(painted);
    EXPECT_LE(painted->top, top);
    EXPECT_GE(painted->bottom, bottom);
    if (glyph.uvMin.x == 0 && glyph.uvMax.y == 0) ++restarts;
    ASSERT_LE(page->Changes().size(), static_cast<std::size_t>(page->Size().y)) << "after " << restarts << " restarts";
    for (int idle = 0; idle < 3; ++idle) Font::TrimAtlas();
  }
  EXPECT_FALSE(page->RowsPaintedAfter(page->Paints()));
}

}  // namespace
}  // namespace dusk
