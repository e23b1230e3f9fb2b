// The copies of textures that an OpenGL context holds. A page is loaded when a frame draws it or, in the background,
// when one is expected to; those that have lain unused the longest make room. A page that is let go while its file is
// still being decoded leaves the decode to finish on its own: no frame waits for it. The context must be current.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/render/bitmap.h"

namespace dusk {

class DrawList;
class Texture;

// Gives the bound texture these pixels, filtered and clamped as every page is. Without pixels, its memory is left to
// fill.
void UploadWhole(const Bitmap& bitmap);
void UploadWhole(int width, int height, const std::uint32_t* pixels);

class TextureCache {
 public:
  // Reads a page's file with its halved copies, on a thread of its own.
  using Decode = std::function<std::optional<Bitmap>(const Texture&)>;

  explicit TextureCache(Decode decode);
  TextureCache();
  // Call it once a frame and before any drawing, which a change to a texture in use would stall. The pages of files
  // that come `later` are kept, and get their memory at once, but not their pixels; it goes when nothing names them.
  void Prepare(DrawList& list, std::span<Texture* const> expected, std::span<Texture* const> later = {});
  void Bind(Texture& texture) const;
  // The next frame frees every page that it neither draws nor expects.
  void Sweep() { sweeps_ = true; }
  std::size_t Bytes() const;

 private:
  struct Page {
    unsigned id = 0;
    bool isUploaded = false;
    glm::ivec2 size{0};
    std::uint64_t paintsUploaded = 0;
    std::int64_t lastUsedFrame = 0;
    std::future<std::optional<Bitmap>> load;
    std::optional<Bitmap> pixels;  // of a file, while its rows are uploaded
    int rowsUploaded = 0;
  };
  using Pages = std::map<std::weak_ptr<Texture>, Page, std::owner_less<>>;

  Page& Use(Texture& texture);
  void StartLoad(Texture& texture, Page& page) const;
  static void MakeMemory(Texture& texture, Page& page);
  static void Upload(Texture& texture, Page& page);
  static void UploadFileRows(Texture& texture, Page& page, int rows);
  void LoadInBackground(std::span<Texture* const> expected);
  void MakeRoom();
  bool Drop(Pages::iterator entry);

  Decode decode_;
  Pages pages_;
  // Decodes of pages that were let go before they finished, kept until they have.
  std::vector<std::future<std::optional<Bitmap>>> abandoned_;
  std::size_t pagesKept_ = 0;
  std::shared_ptr<Texture> inBackground_;
  std::int64_t frame_ = 0;
  bool sweeps_ = false;
};

}  // namespace dusk
