/*
 * Feeds crafted JPEGs, PNGs and broken files to the picture decoder and checks the size that is
 * kept or the reason for refusing. Decoding runs in the background: Decode returns at once, IsDone
 * is polled, and then the sprite and the refusal are read. Other tests set a deadline on the
 * decoder itself and end an engine with decodings just begun.
 */
#include "engine/render/outside_pictures.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "support/crafted_pictures.h"
#include "support/engine_fixture.h"

namespace dusk {
namespace {

using testing::HasSubstr;
using OutsidePicturesTest = EngineTest;

// One pass of fine detail sent over and over: a megabyte of it kept a decoder busy for minutes.
std::string EndlessPasses() {
  return CraftedJpeg({.side = 2048, .components = 1, .progressive = true, .detailScans = 57000});
}

// A JPEG may stay larger than the 256 asked for: 1500 is kept at a quarter, 375, since an eighth
// would fall to about 188. The 2048 one lands on 256 exactly, at an eighth.
TEST_F(OutsidePicturesTest, KeepsWhatTheCallerNeedsAndRefusesWhatExceedsABound) {
  const struct {
    std::string name, bytes;
    glm::ivec2 kept;
    std::string refusal;
  } cases[] = {
      {"a photograph's size", CraftedJpeg({.side = 2048}), {256, 256}, ""},
      {"progressive", CraftedJpeg({.side = 1500, .progressive = true}), {375, 375}, ""},
      {"grey", CraftedJpeg({.side = 40, .components = 1}), {40, 40}, ""},
      {"a wide drawing", GradientPng(2048, 600), {256, 75}, ""},
      {"a small drawing", GradientPng(24, 16), {24, 16}, ""},
      {"endless passes", EndlessPasses(), {}, "more than 64 scans"},
      {"a huge photograph", CraftedJpeg({.side = 2049}), {}, "larger than 2048 pixels"},
      {"a huge drawing", GradientPng(4000, 8), {}, "larger than 2048 pixels"},
      {"a long file", GradientPng(24, 16) + std::string(1 << 20, '\0'), {}, "larger than 1 MiB"},
      {"a page", "<html></html>", {}, "damaged"},
      {"a cut photograph", CraftedJpeg({.side = 64}).substr(0, 100), {}, "damaged"},
  };
  std::vector<PictureDecoding> decodings;
  // All are started before the first is waited for, so they may overlap.
  for (const auto& picture : cases) decodings.push_back(OutsidePictures::Decode(picture.bytes, 256));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    while (!decodings[i].IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const Sprite sprite = decodings[i].TakeSprite();
    EXPECT_EQ(glm::ivec2(sprite.Size()), cases[i].kept) << cases[i].name;
    // A refused picture gives a sprite that tests false, with no texture to measure.
    if (sprite) {
      EXPECT_EQ(sprite.Data().texture->UploadedSize(), cases[i].kept) << cases[i].name;
    }
    EXPECT_THAT(decodings[i].Refusal(), HasSubstr(cases[i].refusal)) << cases[i].name;
  }
}

TEST_F(OutsidePicturesTest, AJpegThatOutlastsItsTimeIsAbandoned) {
  std::string refusal;
  const auto passes = CraftedJpeg({.side = 2048, .components = 1, .progressive = true, .detailScans = 50});
  EXPECT_TRUE(Bitmap::Decode(passes, {.maxSide = 2048}, refusal));
  // The deadline has passed by the time decoding begins, so the file that just decoded is now
  // given up.
  EXPECT_FALSE(Bitmap::Decode(passes, {.maxSide = 2048, .deadline = std::chrono::steady_clock::now()}, refusal));
  EXPECT_EQ(refusal, "it takes too long to decode");
}

TEST_F(OutsidePicturesTest, AnEngineThatEndsLeavesNoPictureBehind) {
  const std::string endless = EndlessPasses();
  for (int round = 0; round < 3; ++round) {
    const Engine inner;
    // The returned decodings are dropped at once, and the engine ends at the close of the round,
    // whether or not their work is done.
    for (int picture = 0; picture < 4; ++picture) OutsidePictures::Decode(endless, 256);
  }
}

}  // namespace
}  // namespace dusk
