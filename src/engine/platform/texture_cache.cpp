#include "engine/platform/texture_cache.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace dusk {
namespace {

constexpr std::size_t kBudgetBytes = 72 << 20;
// What a frame copies of a page that is loaded ahead of need: a whole page would cost it milliseconds.
constexpr int kBackgroundBytesPerFrame = 2 << 20;
// The pages that are decoded ahead of their upload, side by side, come to at most this much beyond the first. One at a
// time, a figure that comes in soon after the scene starts could find its page still in the queue, and its frame
// would wait for the decoder.
constexpr std::size_t kDecodedAheadBytes = 16 << 20;

void UploadRows(const Bitmap& pixels, int top, int bottom) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, pixels.width, bottom - top, GL_BGRA, GL_UNSIGNED_BYTE, pixels.Row(top));
}

// Software GL keeps the textures of its last pass until it begins another, so the pages that a new scene loads would
// come on top of those that the old one left. Clearing one pixel, which the frame then paints over, begins that pass.
void LetGoOfDeleted() {
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

void UploadWhole(const Bitmap& bitmap) { UploadWhole(bitmap.width, bitmap.height, bitmap.pixels.data()); }

void UploadWhole(int width, int height, const std::uint32_t* pixels) {
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  }
  // BGRA is the only order that Mesa's fast software path takes.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
}

TextureCache::TextureCache(Decode decode) : decode_(std::move(decode)) {}

TextureCache::TextureCache() : TextureCache(&Texture::Load) {}

void TextureCache::Prepare(DrawList& list, std::span<Texture* const> expected, std::span<Texture* const> later) {
  ++frame_;
  for (Texture* texture : later) Use(*texture);
  for (Texture* texture : expected) Use(*texture);
  for (const DrawList::Batch& batch : list.Batches()) Use(*batch.material.texture);
  MakeRoom();
  for (Texture* texture : later) MakeMemory(*texture, Use(*texture));
  // Files are decoded side by side.
  for (const DrawList::Batch& batch : list.Batches()) StartLoad(*batch.material.texture, Use(*batch.material.texture));
  for (const DrawList::Batch& batch : list.Batches()) Upload(*batch.material.texture, Use(*batch.material.texture));
  LoadInBackground(expected);
}

void TextureCache::Bind(Texture& texture) const {
  glBindTexture(GL_TEXTURE_2D, pages_.at(texture.weak_from_this()).id);
}

std::size_t TextureCache::Bytes() const {
  std::size_t bytes = 0;
  for (const auto& [texture, page] : pages_) bytes += sizeof(std::uint32_t) * page.size.x * page.size.y;
  return bytes;
}

TextureCache::Page& TextureCache::Use(Texture& texture) {
  Page& page = pages_[texture.weak_from_this()];
  page.size = texture.UploadedSize();
  page.lastUsedFrame = frame_;
  return page;
}

void TextureCache::StartLoad(Texture& texture, Page& page) const {
  if (page.isUploaded || page.load.valid() || page.pixels || texture.IsInMemory()) return;
  page.load =
      std::async(std::launch::async, [decode = decode_, file = texture.shared_from_this()] { return decode(*file); });
}

// Of a page that is filled from its file, as the rows come, when it is loaded.
void TextureCache::MakeMemory(Texture& texture, Page& page) {
  if (page.id || texture.IsInMemory()) return;
  glGenTextures(1, &page.id);
  glBindTexture(GL_TEXTURE_2D, page.id);
  UploadWhole(page.size.x, page.size.y, nullptr);
}

// Waits for the page's file if it has to.
void TextureCache::Upload(Texture& texture, Page& page) {
  if (page.isUploaded && page.paintsUploaded == texture.Paints()) return;
  if (!texture.IsInMemory()) return UploadFileRows(texture, page, page.size.y);
  if (!page.id) glGenTextures(1, &page.id);
  glBindTexture(GL_TEXTURE_2D, page.id);
  if (page.isUploaded) {
    if (const auto rows = texture.RowsPaintedAfter(page.paintsUploaded))
      UploadRows(texture.Pixels(), rows->top, rows->bottom);
  } else if (const auto rows = texture.RowsPaintedAfter(0)) {
    // Only what was painted is ever drawn from a page that is painted, and a new one of the glyph atlas holds a few
    // lines of text.
    UploadWhole(page.size.x, page.size.y, nullptr);
    UploadRows(texture.Pixels(), rows->top, rows->bottom);
  } else {
    UploadWhole(texture.Pixels());
  }
  page.isUploaded = true;
  page.paintsUploaded = texture.Paints();
}

// The next rows of a page's file, after waiting for it if it has to.
void TextureCache::UploadFileRows(Texture& texture, Page& page, int rows) {
  if (!page.pixels) {
    page.pixels = page.load.get();
    if (!page.pixels) {
      Log::Error("{} is missing or damaged", texture.Path());
      page.pixels = Bitmap(page.size.x, page.size.y);
    }
  }
  // Its memory, handed down, made ahead or fresh, is filled as the rows come.
  MakeMemory(texture, page);
  glBindTexture(GL_TEXTURE_2D, page.id);
  const Bitmap& pixels = *page.pixels;
  const int top = page.rowsUploaded;
  page.rowsUploaded = std::min(pixels.height, top + rows);
  UploadRows(pixels, top, page.rowsUploaded);
  if (page.rowsUploaded < pixels.height) return;
  page.pixels.reset();
  page.isUploaded = true;
}

// A few pages are decoded at a time, and one of them is uploaded, a few of its rows a frame. A page in memory has
// nothing to wait for, and goes up as soon as it is expected, one a frame.
void TextureCache::LoadInBackground(std::span<Texture* const> expected) {
  const auto inMemory = std::ranges::find_if(
      expected, [&](Texture* texture) { return texture->IsInMemory() && !Use(*texture).isUploaded; });
  if (inMemory != expected.end()) Upload(**inMemory, Use(**inMemory));

  // The list names a page once for each of its sprites.
  std::vector<const Texture*> coming;
  std::size_t bytesAhead = 0;
  for (Texture* texture : expected) {
    Page& page = Use(*texture);
    if (page.isUploaded || std::ranges::find(coming, texture) != coming.end()) continue;
    if (!coming.empty()) {
      bytesAhead += sizeof(std::uint32_t) * page.size.x * page.size.y;
      if (bytesAhead > kDecodedAheadBytes) break;
    }
    coming.push_back(texture);
    StartLoad(*texture, page);
  }
  if (inBackground_) {
    Page& page = pages_.at(inBackground_);
    if (page.load.valid() && page.load.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    if (!page.isUploaded) {
      UploadFileRows(*inBackground_, page, std::max(1, kBackgroundBytesPerFrame / (4 * page.size.x)));
      if (!page.isUploaded) return;
    }
    inBackground_ = nullptr;
  }
  const auto next = std::ranges::find_if(
      expected, [&](Texture* texture) { return !texture->IsInMemory() && !Use(*texture).isUploaded; });
  if (next == expected.end()) return;
  inBackground_ = (*next)->shared_from_this();
  StartLoad(*inBackground_, Use(*inBackground_));
}

void TextureCache::MakeRoom() {
  std::erase_if(abandoned_,
                [](const auto& load) { return load.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  const bool sweeps = std::exchange(sweeps_, false);
  const bool grows = pages_.size() > pagesKept_;
  std::vector<Pages::iterator> unused;
  for (auto entry = pages_.begin(); entry != pages_.end(); ++entry) {
    const bool isLoading = inBackground_ && entry->first.lock() == inBackground_;
    if (entry->second.lastUsedFrame != frame_ && !isLoading) unused.push_back(entry);
  }
  std::ranges::sort(unused, {}, [](Pages::iterator entry) { return entry->second.lastUsedFrame; });

  bool deletes = false;
  for (const Pages::iterator entry : unused) {
    // A page in memory, such as one of the glyph atlas, would have to go up whole again.
    const auto texture = entry->first.lock();
    const bool outgrows = texture && !texture->IsInMemory() && grows && Bytes() > kBudgetBytes;
    // Memory made for a page that nothing names any more.
    const Page& page = entry->second;
    const bool blank = page.id && !page.isUploaded && !page.load.valid() && !page.pixels;
    if (sweeps || !texture || outgrows || blank) deletes = Drop(entry) || deletes;
  }
  pagesKept_ = pages_.size();
  if (deletes) LetGoOfDeleted();
}

// Backdrops are all of a size, and filling the memory of an old one is much faster than touching fresh memory.
// Whether it deleted a texture rather than handing it down.
bool TextureCache::Drop(Pages::iterator entry) {
  Page dropped = std::move(pages_.extract(entry).mapped());
  // Its destructor would wait for the decode.
  if (dropped.load.valid()) abandoned_.push_back(std::move(dropped.load));
  const auto heir = std::ranges::find_if(
      pages_, [&](const auto& other) { return !other.second.id && other.second.size == dropped.size; });
  if (heir != pages_.end()) {
    heir->second.id = dropped.id;
    return false;
  }
  glDeleteTextures(1, &dropped.id);
  return dropped.id != 0;
}

}  // namespace dusk
