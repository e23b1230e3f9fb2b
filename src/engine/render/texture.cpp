#include "engine/render/texture.h"

#include <utility>

#include "engine/data/resources.h"
#include "engine/log.h"

namespace dusk {
namespace {

constexpr int kLevelGapTexels = 2;
// Bilinear filtering begins to skip texels, and so to shimmer, at two to the pixel.
constexpr float kMostTexelsPerPixel = 1.9f;

}  // namespace

Texture::Texture(std::string path, int width, int height, bool opaque, bool levels)
    : path_(std::move(path)), size_(width, height), opaque_(opaque), levels_(levels && width >= 16) {
  const Vec2 uploaded(width, UploadedHeight());
  for (int level = 0; level <= kMaxLevel; ++level) {
    levelOrigin_[level] = Vec2(LevelCorner(level)) / uploaded;
    levelExtent_[level] = Size() / static_cast<float>(1 << level) / uploaded;
  }
}

Texture::Texture(Bitmap pixels, bool opaque)
    : size_(pixels.width, pixels.height), opaque_(opaque), pixels_(std::move(pixels)) {}

int Texture::LevelFor(float texelsPerPixel) const {
  int level = 0;
  for (; levels_ && level < kMaxLevel && texelsPerPixel > kMostTexelsPerPixel; ++level) texelsPerPixel /= 2;
  return level;
}

Bitmap Texture::Load() const {
  auto picture = Bitmap::Decode(ReadFile(path_).value_or(""), glm::max(size_.x, size_.y));
  if (!picture || picture->width != size_.x || picture->height != size_.y) {
    Log::Error("{} is missing or damaged", path_);
    return {size_.x, UploadedHeight()};
  }
  if (!levels_) return std::move(*picture);

  Bitmap page(size_.x, UploadedHeight());
  page.Paste(*picture, 0, 0);
  for (int level = 1; level <= kMaxLevel; ++level) {
    picture = picture->Halved();
    page.Paste(*picture, LevelCorner(level).x, LevelCorner(level).y);
  }
  return page;
}

void Texture::Paint(const Bitmap& picture, int left, int top) {
  pixels_.Paste(picture, left, top);
  changes_.push_back({top, picture.height});
}

glm::ivec2 Texture::LevelCorner(int level) const {
  if (level == 0) return {0, 0};
  return {level == 1 ? 1 : (size_.x + 1) / 2 + 1 + kLevelGapTexels, size_.y + kLevelGapTexels};
}

int Texture::UploadedHeight() const { return levels_ ? size_.y + kLevelGapTexels + (size_.y + 1) / 2 : size_.y; }

}  // namespace dusk
