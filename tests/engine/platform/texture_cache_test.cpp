#include <fmt/core.h>

#include <chrono>
#include <thread>

#include "engine/platform/window.h"
#include "engine/render/bitmap.h"
#include "engine/render/preload.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

constexpr std::size_t kMapPageBytes = 1920 * 1440 * 4;  // with its sky above and clouds below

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
  EXPECT_EQ(window.TextureBytes(), 3 * kMapPageBytes);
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

}  // namespace
}  // namespace dusk
