/*
 * Checks how quads given to a draw list end up in batches: which share one, which are left out,
 * and which picture hides those behind it. The fixture begins a frame of 1000 by 500; each test
 * adds quads, then reads the batches back. Beginning again empties the list, so one test can
 * measure quad after quad.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace dusk {
namespace {

class DrawListTest : public testing::Test {
 protected:
  DrawListTest() { list.Begin({1000, 500}); }

  void Add(Texture& texture, Rect where, Color color = kWhite) { list.AddQuad(texture, where, {0, 0}, {1, 1}, color); }

  Texture art{Bitmap(4, 4)}, glyphs{Bitmap(4, 4)}, sky{Bitmap(4, 4), true};
  DrawList list;
};

// Ten passes still give two batches, one for each texture: neighbouring passes do not touch, and
// switching additive does not part them.
TEST_F(DrawListTest, ShapesJoinAnEarlierBatchUnlessSomethingBetweenOverlapsThem) {
  for (float x = 0; x < 1000; x += 100) {
    list.state.additive = !list.state.additive;
    Add(art, {{x, 0}, {x + 90, 40}});
    Add(glyphs, {{x + 10, 10}, {x + 80, 30}});
  }
  EXPECT_EQ(list.Batches().size(), 2u);

  // It lies over the first glyph quad, so joining the earlier art batch would draw it underneath.
  Add(art, {{20, 20}, {30, 30}});
  ASSERT_EQ(list.Batches().size(), 3u);
  EXPECT_EQ(list.Batches().back().material.texture, &art);
}

TEST_F(DrawListTest, LeavesOutWhatCannotBeSeen) {
  Add(art, {{-50, 0}, {-1, 40}});
  Add(art, {{0, 0}, {40, 40}}, kClear);
  Add(art, {{0, 0}, {NAN, 40}});
  Add(art, {{0, 0}, {INFINITY, 40}});
  EXPECT_TRUE(list.Batches().empty());
}

TEST_F(DrawListTest, OnlyAnOpaquePictureOverTheWholeFrameHidesWhatIsBehindIt) {
  const Rect screen{{0, 0}, {1000, 500}};
  Add(art, {{0, 0}, {40, 40}});
  Add(art, screen);
  Add(sky, screen, kWhite.WithAlpha(0.9f));
  Add(sky, {{0, 0}, {990, 500}});
  list.state.toScreen = Affine::Place({500, 250}, 45);
  // The square reaches 400 along its own turned axes, but the frame's corner lies 750 / sqrt(2),
  // about 530, along one of them, so the corners stay bare.
  Add(sky, {{-400, -400}, {400, 400}});
  EXPECT_FALSE(list.IsCovered());

  Add(sky, {{-900, -900}, {900, 900}});
  EXPECT_TRUE(list.IsCovered());
  ASSERT_EQ(list.Batches().size(), 1u);
  EXPECT_FALSE(list.Batches()[0].material.blended);
}

TEST_F(DrawListTest, ClippingCutsThePictureRatherThanSqueezingIt) {
  list.state.clip = {{25, 0}, {50, 500}};
  Add(art, {{0, 0}, {100, 100}});
  ASSERT_EQ(list.Batches().size(), 1u);
  for (const DrawList::Vertex& vertex : list.Batches()[0].vertices) {
    EXPECT_TRUE(list.state.clip.Contains(vertex.position));
    // The quad is 100 wide, so a cut at x = 25 must read u = 0.25, not 0.
    EXPECT_FLOAT_EQ(vertex.uv.x, vertex.position.x / 100);
  }
}

TEST_F(DrawListTest, ArtDrawnAtAThirdOfItsSizeComesFromTheHalvedCopy) {
  Texture page("page.png", 300, 300, false, true);
  const auto topOfSource = [&](Vec2 size) {
    list.Begin({1000, 500});
    Add(page, {{0, 0}, size});
    return list.Batches()[0].vertices[0].uv.y;
  };
  EXPECT_EQ(topOfSource({200, 200}), 0);
  EXPECT_EQ(topOfSource({20, 200}), 0);
  EXPECT_EQ(topOfSource({100, 100}), page.UvAtLevel({0, 0}, 1).y);
  EXPECT_GT(topOfSource({100, 100}), page.UvAtLevel({0, 1}, 0).y);
}

// The scene of a window that draws it at half its pixels, but not its interface.
TEST_F(DrawListTest, ArtOfASceneDrawnAtFewerPixelsComesFromTheHalvedCopyWhereItIsSmallThere) {
  Texture page("page.png", 300, 300, false, true);
  // At half the pixels, 200 units cover 100, a third of the page's 300.
  list.Begin({1000, 500}, 0.5f);
  Add(page, {{0, 0}, {200, 200}});
  list.BeginInterface();
  Add(page, {{300, 0}, {500, 200}});
  ASSERT_EQ(list.Batches().size(), 2u);
  EXPECT_EQ(list.Batches()[0].vertices[0].uv.y, page.UvAtLevel({0, 0}, 1).y);
  EXPECT_EQ(list.Batches()[1].vertices[0].uv.y, 0);
}

}  // namespace
}  // namespace dusk
