/*
 * Describes a page of pixels and keeps track of its halved copies and painted rows. The
 * constructor and Load both place the copies by LevelCorner, so coordinates and pixels agree.
 * Paint numbers its changes, so that a reader who remembers an earlier Paints() can ask for just
 * the rows touched since.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include "engine/data/resources.h"

namespace dusk {
namespace {

constexpr int kLevelGapTexels = 2;
// Bilinear filtering begins to skip texels, and so to shimmer, at two to the pixel.
constexpr float kMostTexelsPerPixel = 1.9f;

}  // namespace

// Below 16 texels of width the levels are dropped. At 16, level 2 starts at x = 8 + 1 + 2 = 11 and
// is 4 wide, so it still fits beside level 1.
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

// 3 texels to the pixel become 1.5 at level 1; 10 stop at level 2 with 2.5 left.
int Texture::LevelFor(float texelsPerPixel) const {
  int level = 0;
  for (; levels_ && level < kMaxLevel && texelsPerPixel > kMostTexelsPerPixel; ++level) texelsPerPixel /= 2;
  return level;
}

std::optional<Bitmap> Texture::Load() const {
  auto page = Bitmap::Decode(ReadFile(path_).value_or(""), std::max(size_.x, size_.y), UploadedHeight() - size_.y);
  if (!page || page->width != size_.x || page->height != size_.y) return std::nullopt;
  Bitmap smaller;
  for (int level = 1; levels_ && level <= kMaxLevel; ++level) {
    // Level 1 is halved before SetHeight adds rows, or the copy would include them. Level 2 is
    // halved from level 1.
    smaller = (level == 1 ? *page : smaller).Halved();
    page->SetHeight(UploadedHeight());
    page->Paste(smaller, LevelCorner(level).x, LevelCorner(level).y);
  }
  return page;
}

void Texture::Paint(const Bitmap& picture, int left, int top) {
  pixels_.Paste(picture, left, top);
  const Change painted{top, top + picture.height, ++paints_};
  // What is left of older changes above and below it.
  std::vector<Change> kept;
  // Bottom rows are exclusive. Painting 4 to 6 over an older 0 to 10 keeps 0 to 4 and 6 to 10
  // under the old number.
  for (const Change& change : changes_) {
    if (change.bottom <= painted.top || change.top >= painted.bottom) {
      kept.push_back(change);
      continue;
    }
    if (change.top < painted.top) kept.push_back({change.top, painted.top, change.paint});
    if (change.bottom > painted.bottom) kept.push_back({painted.bottom, change.bottom, change.paint});
  }
  kept.push_back(painted);
  changes_ = std::move(kept);
}

// One span covers everything, including untouched rows between two changes: 0 to 10 and 20 to 30
// give 0 to 30.
std::optional<Texture::Rows> Texture::RowsPaintedAfter(std::uint64_t paints) const {
  std::optional<Rows> rows;
  for (const Change& change : changes_) {
    if (change.paint <= paints) continue;
    rows = rows ? Rows{std::min(rows->top, change.top), std::max(rows->bottom, change.bottom)}
                : Rows{change.top, change.bottom};
  }
  return rows;
}

glm::ivec2 Texture::LevelCorner(int level) const {
  if (level == 0) return {0, 0};
  return {level == 1 ? 1 : (size_.x + 1) / 2 + 1 + kLevelGapTexels, size_.y + kLevelGapTexels};
}

int Texture::UploadedHeight() const { return levels_ ? size_.y + kLevelGapTexels + (size_.y + 1) / 2 : size_.y; }

}  // namespace dusk
