// Pixels in memory, top row first, each 0xAARRGGBB with premultiplied alpha.
#pragma once

#include <chrono>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

// What decoding one picture may cost.
struct DecodeLimits {
  int maxSide = INT_MAX;
  // A JPEG may come in passes, each over every block of the picture however few bytes it takes.
  int maxScans = INT_MAX;
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  // The picture may be shrunk by halves while its longer side stays at least this long; 0 keeps every pixel.
  int fitSide = 0;
};

struct Bitmap {
  Bitmap() = default;
  Bitmap(int columns, int rows, std::uint32_t fill = 0)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

  // A PNG or JPEG. None when it is damaged or says that a side is longer than `maxSide`. Memory is set aside for it to
  // grow by `spareRows`.
  static std::optional<Bitmap> Decode(std::string_view bytes, int maxSide, int spareRows = 0);
  // The same within `limits`. When it is refused, `refusal` says why.
  static std::optional<Bitmap> Decode(std::string_view bytes, const DecodeLimits& limits, std::string& refusal);
  // Saves the colours without the alpha.
  bool SavePng(const std::string& path) const;

  std::uint32_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  const std::uint32_t* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
  // Rows that are added are clear.
  void SetHeight(int rows);
  void Paste(const Bitmap& picture, int left, int top);
  Bitmap Halved() const;

  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

}  // namespace dusk
