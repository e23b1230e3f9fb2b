// A page of pixels that sprites and glyphs are cut from. This is only its description: a window uploads it when it is
// first drawn, and lets go of its copy when the page is no longer used.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/render/bitmap.h"

namespace dusk {

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  static constexpr int kMaxLevel = 2;

  // Rows of a page in memory that were painted after it was made, and the number of the paint that last touched them.
  // No two share a row, so a page that is painted over and over keeps at most one for each of its rows.
  struct Change {
    int top, bottom;
    std::uint64_t paint;
  };
  struct Rows {
    int top, bottom;
  };

  // A page in a file. With `levels`, halved copies lie below the picture, for shapes that are drawn much smaller than
  // their art. They are chosen shape by shape, which costs a software rasteriser less than mipmaps do.
  Texture(std::string path, int width, int height, bool opaque, bool levels);
  // A page in memory.
  explicit Texture(Bitmap pixels, bool opaque = false);

  Vec2 Size() const { return size_; }
  bool IsOpaque() const { return opaque_; }
  glm::ivec2 UploadedSize() const { return {size_.x, UploadedHeight()}; }
  bool IsInMemory() const { return path_.empty(); }
  // The level that suits a shape with this many texels to the pixel.
  int LevelFor(float texelsPerPixel) const;
  // Where a point of the picture (0 to 1) is in the uploaded page, at that level.
  Vec2 UvAtLevel(Vec2 uv, int level) const { return levelOrigin_[level] + uv * levelExtent_[level]; }

  // The file's pixels with their halved copies. None when it is missing or damaged. Any thread may call this.
  std::optional<Bitmap> Load() const;
  const std::string& Path() const { return path_; }
  const Bitmap& Pixels() const { return pixels_; }
  void Paint(const Bitmap& picture, int left, int top);
  std::uint64_t Paints() const { return paints_; }
  // From the highest to the lowest row that the paints after the first `paints` touched; none when none did.
  std::optional<Rows> RowsPaintedAfter(std::uint64_t paints) const;
  const std::vector<Change>& Changes() const { return changes_; }

 private:
  glm::ivec2 LevelCorner(int level) const;
  int UploadedHeight() const;

  std::string path_;
  glm::ivec2 size_;
  bool opaque_, levels_ = false;
  Vec2 levelOrigin_[kMaxLevel + 1]{}, levelExtent_[kMaxLevel + 1]{Vec2(1)};
  Bitmap pixels_;
  std::vector<Change> changes_;
  std::uint64_t paints_ = 0;
};

}  // namespace dusk
