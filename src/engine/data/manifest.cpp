/*
 * Reads the list under the root and compares the CRC-32 of each file in it with the recorded
 * number, in the order of the list, stopping at the first that differs or cannot be opened.
 */
#include "engine/data/manifest.h"

#include <zlib.h>

#include <fstream>
#include <vector>

#include "engine/data/data_error.h"
#include "engine/data/json.h"
#include "engine/data/resources.h"

namespace dusk {
namespace {

constexpr std::streamsize kPieceBytes = 1 << 16;

std::int64_t ChecksumOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw DataError(path + " is missing");
  std::vector<char> piece(kPieceBytes);
  uLong checksum = 0;
  // The last piece is usually short and makes the read fail, so the loop goes by the bytes
  // received; the read after it gets none.
  while (file.read(piece.data(), kPieceBytes).gcount() > 0) {
    checksum = crc32_z(checksum, reinterpret_cast<const Bytef*>(piece.data()), file.gcount());
  }
  return static_cast<std::int64_t>(checksum);
}

}  // namespace

void CheckManifest(const std::string& root) {
  const std::string manifest = root + "/manifest.json";
  const auto text = ReadFile(manifest);
  if (!text) throw DataError(manifest + " is missing");
  for (const auto& [file, checksum] : Json::Parse(*text, manifest).Members()) {
    const std::string path = root + '/' + file;
    if (ChecksumOf(path) != checksum.Int64()) throw DataError(path + " is damaged");
  }
}

}  // namespace dusk
