/*
 * Decodes PNG and JPEG bytes into rows of 32-bit pixels, alpha in the top byte and colours
 * premultiplied, and offers pasting, halving and saving on them. Both public Decode calls lead to
 * DecodeAny, which picks a decoder by the first bytes and then halves the result while it stays
 * large enough for the size asked. A decoder that fails returns nothing and may leave its reason
 * in the refusal string; DecodeAny supplies a general one if it is empty.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <jpeglib.h>
#include <png.h>
#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <memory>

namespace dusk {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A progressive picture of the largest size keeps its coefficients, 24 MiB, while its passes come in.
constexpr long kMostJpegMemory = 64L << 20;

// Rounds to the nearest value: a channel of 100 at alpha 128 gives (12800 + 127) / 255 = 50. A
// fully transparent pixel becomes 0 whatever its colour, so hidden colours can't bleed in when
// pixels are averaged.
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
  // std::align moves start up to a 2 MiB boundary and shrinks bytes to match. It returns null when
  // no whole huge page fits, and small pictures then go without the hint.
  if (std::align(kHugePageBytes, kHugePageBytes, start, bytes)) madvise(start, bytes, MADV_HUGEPAGE);
}

// Straight into the bitmap: touching fresh memory is most of the time that loading a page takes.
std::optional<Bitmap> DecodePng(std::string_view bytes, std::uint32_t maxSide, int spareRows, std::string& refusal) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  // Checked from the header alone, before memory is reserved for the pixels.
  if (std::max(image.width, image.height) > maxSide) {
    png_image_free(&image);
    refusal = fmt::format("it is larger than {} pixels", maxSide);
    return std::nullopt;
  }
  Bitmap bitmap;
  bitmap.width = static_cast<int>(image.width);
  // The spare rows are capacity only: SetHeight can later grow into them without moving the
  // pixels. The hint for huge pages comes between reserving and resizing, because resizing is what
  // first touches the memory.
  bitmap.pixels.reserve(std::size_t{image.width} * (image.height + spareRows));
  AskForHugePages(bitmap.pixels);
  bitmap.SetHeight(static_cast<int>(image.height));
  // Has to be read before the next line replaces the file's format with the one wanted.
  const bool hasAlpha = image.format & PNG_FORMAT_FLAG_ALPHA;
  // Either byte order reads back as the same integer, with alpha in bits 24 to 31.
  image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
  if (hasAlpha)
    std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), [](auto pixel) { return Premultiplied(pixel); });
  return bitmap;
}

// The decoder reports a failure through a call that must not return, so it jumps back out of the decoder's code, past
// nothing that needs destroying.
struct JpegReader {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_progress_mgr progress{};
  std::jmp_buf escape{};
  const DecodeLimits* limits = nullptr;
  // Has room for libjpeg's longest message together with the words around it.
  char refusal[2 * JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void Escape(JpegReader& reader) { std::longjmp(reader.escape, 1); }

JpegReader& ReaderOf(j_common_ptr info) { return *static_cast<JpegReader*>(info->client_data); }

void Fail(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX];
  info->err->format_message(info, message);
  std::snprintf(ReaderOf(info).refusal, sizeof ReaderOf(info).refusal, "it is damaged (%s)", message);
  Escape(ReaderOf(info));
}

// Called for every row of blocks of every pass.
void Watch(j_common_ptr info) {
  JpegReader& reader = ReaderOf(info);
  // A file with exactly maxScans scans still passes.
  if (reader.info.input_scan_number > reader.limits->maxScans) {
    std::snprintf(reader.refusal, sizeof reader.refusal, "it comes in more than %d scans", reader.limits->maxScans);
    Escape(reader);
  }
  if (std::chrono::steady_clock::now() > reader.limits->deadline) {
    std::snprintf(reader.refusal, sizeof reader.refusal, "it takes too long to decode");
    Escape(reader);
  }
}

// The decoder shrinks by halves while it decodes, which costs far less than decoding every pixel.
unsigned ShrinkingFor(std::uint32_t longerSide, int fitSide) {
  // Tries 1/8, 1/4 and 1/2 and takes the first that leaves the longer side at least fitSide. With
  // 4000 and 900, an eighth gives 500, too small, and a quarter gives 1000, so it returns 4.
  // Without a fitSide it returns 1, the full size.
  unsigned halves = 8;
  while (halves > 1 && (fitSide <= 0 || (longerSide + halves - 1) / halves < static_cast<unsigned>(fitSide))) {
    halves /= 2;
  }
  return halves;
}

// The bitmap belongs to the caller, because a jump out of the decoder would skip the destructor of
// one declared here.
bool ReadJpeg(JpegReader& reader, std::string_view bytes, Bitmap& bitmap) {
  jpeg_decompress_struct& info = reader.info;
  info.err = jpeg_std_error(&reader.errors);
  reader.errors.error_exit = Fail;
  reader.errors.emit_message = [](j_common_ptr, int) {};
  // Returns 0 at first; after Escape, control comes back here with 1, and the decoder is released.
  if (setjmp(reader.escape)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  info.client_data = &reader;
  // Set only now because jpeg_create_decompress clears the structure.
  reader.progress.progress_monitor = Watch;
  info.progress = &reader.progress;
  info.mem->max_memory_to_use = kMostJpegMemory;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&info, TRUE);
  const std::uint32_t longerSide = std::max(info.image_width, info.image_height);
  if (longerSide > static_cast<std::uint32_t>(reader.limits->maxSide)) {
    std::snprintf(reader.refusal, sizeof reader.refusal, "it is larger than %d pixels", reader.limits->maxSide);
    Escape(reader);
  }
  // Scale and colour format take effect only if set after the header is read and before
  // decompression starts. The alpha byte is filled with 255, so these pixels need no
  // premultiplying.
  info.scale_num = 1;
  info.scale_denom = ShrinkingFor(longerSide, reader.limits->fitSide);
  info.out_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
  jpeg_start_decompress(&info);
  bitmap.width = static_cast<int>(info.output_width);
  bitmap.SetHeight(static_cast<int>(info.output_height));
  while (info.output_scanline < info.output_height) {
    auto* row = reinterpret_cast<JSAMPROW>(bitmap.Row(static_cast<int>(info.output_scanline)));
    jpeg_read_scanlines(&info, &row, 1);
  }
  // What follows the last row is not read: a trailing pass would only cost time.
  jpeg_destroy_decompress(&info);
  return true;
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes, const DecodeLimits& limits, std::string& refusal) {
  JpegReader reader{.limits = &limits};
  Bitmap bitmap;
  if (ReadJpeg(reader, bytes, bitmap)) return bitmap;
  refusal = reader.refusal;
  return std::nullopt;
}

std::optional<Bitmap> DecodeAny(std::string_view bytes, const DecodeLimits& limits, int spareRows,
                                std::string& refusal) {
  // A JPEG starts with the bytes FF D8; anything else is tried as a PNG. Only the PNG path makes
  // use of spareRows.
  auto bitmap = bytes.starts_with("\xff\xd8") ? DecodeJpeg(bytes, limits, refusal)
                                              : DecodePng(bytes, limits.maxSide, spareRows, refusal);
  // Covers PNGs and what a JPEG's eighth leaves too large: with a fitSide of 900, a longer side of
  // 2500 is halved to 1250 and stays there, as 625 would be too small.
  while (bitmap && limits.fitSide > 0 && (std::max(bitmap->width, bitmap->height) + 1) / 2 >= limits.fitSide) {
    bitmap = bitmap->Halved();
  }
  if (!bitmap && refusal.empty()) refusal = "it is not a PNG or a JPEG, or it is damaged";
  return bitmap;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int maxSide, int spareRows) {
  std::string refusal;
  return DecodeAny(bytes, {.maxSide = maxSide}, spareRows, refusal);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, const DecodeLimits& limits, std::string& refusal) {
  // An old message left here would keep DecodeAny from setting its general one.
  refusal.clear();
  return DecodeAny(bytes, limits, 0, refusal);
}

// The width must be set first. Rows already there keep their contents, and added ones are zero.
void Bitmap::SetHeight(int rows) {
  height = rows;
  pixels.resize(static_cast<std::size_t>(width) * rows);
}

bool Bitmap::SavePng(const std::string& path) const {
  // The view borrows the pixels without copying them. XRGB ignores the alpha byte, so translucent
  // pixels are saved as if over black.
  const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_XRGB8888),
                     SDL_FreeSurface);
  const Surface rgb(SDL_ConvertSurfaceFormat(view.get(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
  return rgb && IMG_SavePNG(rgb.get(), path.c_str()) == 0;
}

// Overwrites without blending or clipping: the picture must fit inside this bitmap at the given
// place.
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
      // An odd edge counts its last pixel twice: a width of 5 gives 3 columns, and the third reads
      // column 4 for both left and right.
      const int left = 2 * x, right = std::min(left + 1, width - 1);
      std::uint32_t even = kRounding, odd = kRounding;
      for (const std::uint32_t pixel : {upper[left], upper[right], lower[left], lower[right]}) {
        even += pixel & kAlternate;
        odd += pixel >> 8 & kAlternate;
      }
      // Four channels of 255 plus the rounding 2 make 1022, which stays within its 16 bits. The
      // mask removes what the shift brings down from the channel above. Values 1, 2, 2, 2 give 9
      // >> 2 = 2.
      out[x] = (even >> 2 & kAlternate) | (odd >> 2 & kAlternate) << 8;
    }
  }
  return half;
}

}  // namespace dusk
