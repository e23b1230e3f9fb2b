#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <png.h>
#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <memory>

namespace dusk {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(std::min(at, bytes.size()), length)) {
    value = value << 8 | static_cast<unsigned char>(byte);
  }
  return value;
}

// The longer side that a JPEG's header claims, or 0. The decoder allocates that much before it reads a pixel.
std::uint32_t ClaimedJpegSide(std::string_view bytes) {
  for (std::size_t at = 2; at < bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = BigEndian(bytes, at, 2);
    if (marker >= 0xffc0 && marker <= 0xffc2) {
      return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    }
    const bool hasLength = marker == 0xffc4 || (marker >= 0xffdb && marker <= 0xfffe);
    if (!hasLength) break;
  }
  return 0;
}

std::uint32_t Premultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 255) return pixel;
  if (alpha == 0) return 0;
  const auto channel = [&](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255 << shift; };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Only a hint, which saves a page fault for every 4 KiB where the system takes it.
void AskForHugePages(std::vector<std::uint32_t>& pixels) {
  constexpr std::size_t kHugePageBytes = 2 << 20;
  void* start = pixels.data();
  std::size_t bytes = pixels.capacity() * sizeof(pixels[0]);
  if (std::align(kHugePageBytes, kHugePageBytes, start, bytes)) madvise(start, bytes, MADV_HUGEPAGE);
}

// Straight into the bitmap: touching fresh memory is most of the time that loading a page takes.
std::optional<Bitmap> DecodePng(std::string_view bytes, std::uint32_t maxSide, int spareRows) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  if (std::max(image.width, image.height) > maxSide) {
    png_image_free(&image);
    return std::nullopt;
  }
  Bitmap bitmap;
  bitmap.width = static_cast<int>(image.width);
  bitmap.pixels.reserve(std::size_t{image.width} * (image.height + spareRows));
  AskForHugePages(bitmap.pixels);
  bitmap.SetHeight(static_cast<int>(image.height));
  const bool hasAlpha = image.format & PNG_FORMAT_FLAG_ALPHA;
  image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
  if (hasAlpha)
    std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), [](auto pixel) { return Premultiplied(pixel); });
  return bitmap;
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes, std::uint32_t maxSide) {
  const std::uint32_t side = ClaimedJpegSide(bytes);
  if (side == 0 || side > maxSide) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  const Surface decoded(IMG_LoadJPG_RW(stream), SDL_FreeSurface);
  SDL_RWclose(stream);
  if (!decoded) return std::nullopt;
  Bitmap bitmap(decoded->w, decoded->h);
  const bool failed = SDL_ConvertPixels(bitmap.width, bitmap.height, decoded->format->format, decoded->pixels,
                                        decoded->pitch, SDL_PIXELFORMAT_XRGB8888, bitmap.Row(0), bitmap.width * 4);
  for (std::uint32_t& pixel : bitmap.pixels) pixel |= 0xff000000;
  return failed ? std::nullopt : std::optional(std::move(bitmap));
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int maxSide, int spareRows) {
  return bytes.starts_with("\xff\xd8") ? DecodeJpeg(bytes, maxSide) : DecodePng(bytes, maxSide, spareRows);
}

void Bitmap::SetHeight(int rows) {
  height = rows;
  pixels.resize(static_cast<std::size_t>(width) * rows);
}

bool Bitmap::SavePng(const std::string& path) const {
  const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_XRGB8888),
                     SDL_FreeSurface);
  const Surface rgb(SDL_ConvertSurfaceFormat(view.get(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
  return rgb && IMG_SavePNG(rgb.get(), path.c_str()) == 0;
}

void Bitmap::Paste(const Bitmap& picture, int left, int top) {
  for (int y = 0; y < picture.height; ++y) std::copy_n(picture.Row(y), picture.width, Row(top + y) + left);
}

Bitmap Bitmap::Halved() const {
  // Two channels are summed at a time, each with a spare byte above it.
  constexpr std::uint32_t kAlternate = 0x00ff00ff, kRounding = 0x00020002;
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const std::uint32_t *upper = Row(2 * y), *lower = Row(std::min(2 * y + 1, height - 1));
    std::uint32_t* out = half.Row(y);
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x, right = std::min(left + 1, width - 1);
      std::uint32_t even = kRounding, odd = kRounding;
      for (const std::uint32_t pixel : {upper[left], upper[right], lower[left], lower[right]}) {
        even += pixel & kAlternate;
        odd += pixel >> 8 & kAlternate;
      }
      out[x] = (even >> 2 & kAlternate) | (odd >> 2 & kAlternate) << 8;
    }
  }
  return half;
}

}  // namespace dusk
