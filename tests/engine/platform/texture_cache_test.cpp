#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <thread>

#include "engine/platform/texture_cache.h"
#include "engine/platform/window.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/preload.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

constexpr std::size_t kMapPageBytes = 1920 * 1440 * 4;  // with its sky above and clouds below

// A window keeps the glyph atlas's pages through every sweep.
std::size_t AtlasBytes() {
  std::size_t bytes = 0;
  for (const Texture* page : Font::AtlasPages()) bytes += 4 * page->UploadedSize().x * page->UploadedSize().y;
  return bytes;
}

class TextureCacheTest : public EngineTest {
 protected:
  TextureCacheTest() {
    canvas->Add<Canvas>();
    image = canvas->Add<Image>(Sprite());
  }

  std::vector<std::uint32_t> Show(const std::string& picture) {
    image->sprite = Sprite(picture);
    Renderer::Get().Draw(window);
    return window.ReadPicture().pixels;
  }

  Window window{{.width = 128, .height = 72, .vsync = false, .offscreen = true}};
  Ref<Object> canvas = Object::Create("Canvas");
  Ref<Image> image;
};

TEST_F(TextureCacheTest, LeafingThroughPagesKeepsFewAndShowsEachAsItIs) {
  const auto first = Show("maps/b_0");
  for (int page = 0; page < 9; ++page) EXPECT_NE(Show(fmt::format("maps/a_{}", page)), first);
  for (int page = 1; page < 5; ++page) EXPECT_NE(Show(fmt::format("maps/b_{}", page)), first);
  EXPECT_LT(window.TextureBytes(), 10 * kMapPageBytes);
  EXPECT_EQ(Show("maps/b_0"), first);
}

TEST_F(TextureCacheTest, ASweepKeepsOnlyWhatIsDrawnOrPreloaded) {
  const auto preloaded = Show("maps/a_0");
  Show("maps/a_1");
  canvas->Add<Preload>(std::vector{Sprite("maps/a_0"), Sprite(), Sprite("maps/a_2")});
  window.SweepTextures();
  Show("maps/a_3");
  EXPECT_EQ(window.TextureBytes(), 3 * kMapPageBytes + AtlasBytes());
  // One of them is still on its way.
  EXPECT_NE(Show("maps/a_2"), preloaded);
  EXPECT_EQ(Show("maps/a_0"), preloaded);
}

TEST_F(TextureCacheTest, APageLoadedAheadIsShownWholeHoweverFarItsUploadHasCome) {
  const auto whole = Show("maps/a_2");
  window.SweepTextures();
  Show("maps/a_0");
  canvas->Add<Preload>(std::vector{Sprite("maps/a_2")});
  // Its rows go up a few a frame once its file is read; it is shown before they are all there.
  for (int frame = 0; frame < 3; ++frame) {
    Show("maps/a_0");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(Show("maps/a_2"), whole);
}

// A page that comes later holds its memory through sweeps while it is named, before anything of its file is read, and
// shows whole once it is drawn into that memory.
TEST_F(TextureCacheTest, APageThatComesLaterHoldsItsMemoryWhileItIsNamed) {
  const auto whole = Show("maps/a_2");
  window.SweepTextures();
  Show("maps/a_0");
  EXPECT_EQ(window.TextureBytes(), kMapPageBytes + AtlasBytes());
  const auto preload = canvas->Add<Preload>();
  preload->later = {Sprite("maps/a_2"), Sprite("maps/a_3")};
  window.SweepTextures();
  Show("maps/a_0");
  EXPECT_EQ(window.TextureBytes(), 3 * kMapPageBytes + AtlasBytes());
  preload->later = {Sprite("maps/a_2")};
  Show("maps/a_0");
  EXPECT_EQ(window.TextureBytes(), 2 * kMapPageBytes + AtlasBytes());
  EXPECT_EQ(Show("maps/a_2"), whole);
}

// Two pages are expected: one goes up in the background, the other is decoded beside it. Neither decode ends until the
// test lets it, after the frame that sweeps the second away has returned; a frame that waited would never return.
TEST_F(TextureCacheTest, AFrameThatLetsGoOfAPageBeingDecodedDoesNotWaitForIt) {
  std::latch release(1);
  std::atomic<int> decoded = 0;
  {
    TextureCache cache([&](const Texture& texture) {
      release.wait();
      ++decoded;
      return std::optional(Bitmap(texture.UploadedSize().x, texture.UploadedSize().y));
    });
    const auto first = std::make_shared<Texture>("first.png", 64, 64, false, false);
    const auto second = std::make_shared<Texture>("second.png", 64, 64, false, false);
    DrawList list;
    const std::vector expected{first.get(), second.get()};
    cache.Prepare(list, expected);
    cache.Sweep();
    cache.Prepare(list, {});
    EXPECT_EQ(decoded, 0);
    release.count_down();
  }
  EXPECT_EQ(decoded, 2);
}

}  // namespace
}  // namespace dusk
