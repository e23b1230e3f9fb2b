/*
 * Writes small pictures for tests: a JPEG put together byte by byte and a PNG drawn as a gradient.
 * The JPEG's blocks all say "no change", so a short file can stand for a very large picture.
 * CraftedJpeg lays out the tables and the frame, lets Bits pack the codes, and wraps the parts
 * with Segment and Scan, as one baseline scan or as many progressive ones.
 */
#include "support/crafted_pictures.h"

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/data/resources.h"
#include "engine/render/bitmap.h"
#include "support/temp_dir.h"

namespace dusk {
namespace {

// The longest run of empty blocks that one symbol can stand for.
constexpr int kLongestEmptyRun = 32767;

class Bits {
 public:
  // Writes the lowest count bits of the value, highest bit first, which is the order a JPEG
  // decoder reads them in.
  void Put(std::uint32_t value, int count) {
    for (int bit = count - 1; bit >= 0; --bit) {
      byte_ = static_cast<std::uint8_t>(byte_ << 1 | (value >> bit & 1));
      if (++filled_ == 8) Flush();
    }
  }
  // Pads the last byte with ones, as the format asks.
  std::string Take() {
    while (filled_ != 0) Put(1, 1);
    // Hands the buffer over, so each writer is meant to be taken once.
    return std::move(bytes_);
  }

 private:
  void Flush() {
    bytes_ += static_cast<char>(byte_);
    // In coded data 0xff would announce a marker; the zero byte after it tells the decoder that it
    // is plain data.
    if (byte_ == 0xff) bytes_ += '\0';
    byte_ = 0;
    filled_ = 0;
  }

  std::string bytes_;
  std::uint8_t byte_ = 0;
  int filled_ = 0;
};

std::string Segment(std::uint8_t marker, const std::string& body) {
  // The length counts its own two bytes but not the marker's two. It has 16 bits, so a body can
  // hold at most 65,533 bytes.
  const auto length = static_cast<std::uint16_t>(body.size() + 2);
  return std::string{'\xff', static_cast<char>(marker), static_cast<char>(length >> 8), static_cast<char>(length)} +
         body;
}

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (const int value : values) bytes += static_cast<char>(value);
  return bytes;
}

std::string Scan(const std::string& components, int first, int last, const std::string& data) {
  // Each component takes two bytes, its id and its table numbers, hence the division by 2. The
  // coded data follows the segment and is not part of its length.
  return Segment(0xda, Bytes({static_cast<int>(components.size() / 2)}) + components + Bytes({first, last, 0})) + data;
}

}  // namespace

std::string CraftedJpeg(const JpegRecipe& recipe) {
  // Blocks are 8 by 8 and partly filled ones count: a side of 20 gives 3 blocks each way, so 9 per
  // component.
  const int blocksPerComponent = ((recipe.side + 7) / 8) * ((recipe.side + 7) / 8);
  const auto side = static_cast<std::uint8_t>(recipe.side >> 8), sideLow = static_cast<std::uint8_t>(recipe.side);

  std::string frame = Bytes({8, side, sideLow, side, sideLow, recipe.components});
  std::string allComponents;
  for (int id = 1; id <= recipe.components; ++id) {
    // 0x11 means no subsampling, so every component has the same number of blocks.
    frame += Bytes({id, 0x11, 0});
    allComponents += Bytes({id, 0});
  }
  // The average is one code of one bit, meaning "no change". The detail symbols are the runs of empty blocks,
  // sixteen to a length of four bits; a single empty block is the first of them.
  std::string tables = Bytes({0x00, 1}) + std::string(15, '\0') + Bytes({0});
  // Fifteen codes have four bits and are handed out in order, so the symbol for run class n is
  // simply the number n in four bits. The code of all ones stays unused, as the format requires.
  tables += Bytes({0x10, 0, 0, 0, 15}) + std::string(12, '\0');
  for (int run = 0; run < 15; ++run) tables += static_cast<char>(run << 4);

  std::string jpeg = "\xff\xd8" + Segment(0xdb, std::string(1, '\0') + std::string(64, '\1')) +
                     Segment(recipe.progressive ? 0xc2 : 0xc0, frame) + Segment(0xc4, tables);
  if (!recipe.progressive) {
    Bits bits;
    // One bit for the average and four for the end of the block.
    for (int block = 0; block < blocksPerComponent * recipe.components; ++block) bits.Put(0b00000, 5);
    jpeg += Scan(allComponents, 0, 63, bits.Take());
  } else {
    Bits average;
    for (int block = 0; block < blocksPerComponent * recipe.components; ++block) average.Put(0, 1);
    jpeg += Scan(allComponents, 0, 0, average.Take());
    Bits empty;
    for (int left = blocksPerComponent; left > 0;) {
      const int run = std::min(left, kLongestEmptyRun);
      // A run is written as its power of two and the rest: 9 gives class 3, then 9 - 8 = 1 in
      // three bits. The longest run, 32767, gives class 14, the last one in the table.
      const int bitsOfRun = std::bit_width(static_cast<unsigned>(run)) - 1;
      empty.Put(bitsOfRun, 4);
      empty.Put(run - (1 << bitsOfRun), bitsOfRun);
      left -= run;
    }
    const std::string detail = empty.Take();
    // Progressive detail scans may hold only one component, so each gets its own. All of them
    // reuse the same bytes, and every further scan makes the decoder pass over all the blocks
    // again.
    for (int id = 1; id <= recipe.components; ++id) {
      for (int scan = 0; scan < recipe.detailScans; ++scan) jpeg += Scan(Bytes({id, 0}), 1, 63, detail);
    }
  }
  return jpeg + "\xff\xd9";
}

std::string GradientPng(int width, int height) {
  Bitmap gradient(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The divisor is the full width, so the ramp stops just short of 255: at a width of 256 the
      // last column gets 254.
      gradient.Row(y)[x] = 0xff000000 | (x * 255 / width) << 16 | (y * 255 / height) << 8 | 0x60;
    }
  }
  const TempDir dir;
  gradient.SavePng(dir.Path("gradient.png"));
  // The file is read back while the temporary directory still exists; dir is destroyed only after
  // the result has been made.
  return ReadFile(dir.Path("gradient.png")).value();
}

}  // namespace dusk
