/*
 * Turns the art index into shared, read-only sprite data and looks it up by name. The first lookup
 * reads the whole index: the pages become textures, then the entries become sprites that point at
 * them. A Sprite holds only a shared pointer, so copies are cheap and equality compares pointers.
 * Pictures made from pixels bypass the catalogue and use one whole page of their own.
 */
#include "engine/render/sprite.h"

#include <array>
#include <map>
#include <vector>

#include "engine/data/resources.h"
#include "engine/log.h"
#include "engine/render/texture.h"

namespace dusk {
namespace {

using Catalogue = std::map<std::string, std::shared_ptr<const SpriteData>, std::less<>>;

Vec2 PairAt(const Json& numbers, int first) { return {numbers[first].Float(), numbers[first + 1].Float()}; }

// The index measures from the top left.
SpriteData ReadSprite(const std::string& name, const Json& entry, std::shared_ptr<Texture> page) {
  // The index counts y downwards and SpriteData upwards, so heights are flipped. With a size of
  // 100 high and a trim that starts at 10 and is 30 high, inkMin.y is 100 - 10 - 30 = 60 and
  // inkMax.y is 90.
  const Vec2 size = PairAt(entry["size"], 0), pivot = PairAt(entry["pivot"], 0);
  const Vec2 inkCorner = PairAt(entry["trim"], 0), inkSize = PairAt(entry["trim"], 2);
  // Needs the page, so it must come before the move into `data` below. Texture coordinates keep
  // running downwards, which is why uvMin, the bottom of the ink, gets the larger v.
  const Vec2 uvCorner = PairAt(entry["rect"], 0) / page->Size(), uvSize = PairAt(entry["rect"], 2) / page->Size();
  SpriteData data{.name = name,
                  .texture = std::move(page),
                  .size = size,
                  .pivot = {pivot.x, size.y - pivot.y},
                  .inkMin = {inkCorner.x, size.y - inkCorner.y - inkSize.y},
                  .inkMax = {inkCorner.x + inkSize.x, size.y - inkCorner.y},
                  .uvMin = {uvCorner.x, uvCorner.y + uvSize.y},
                  .uvMax = {uvCorner.x + uvSize.x, uvCorner.y}};
  if (const auto border = entry.Find("border")) {
    data.border = {(*border)[0].Float(), (*border)[1].Float(), (*border)[2].Float(), (*border)[3].Float()};
  }
  // Ink 100 art pixels wide that is stored in 50 texels gives 2 art pixels to the texel, so a
  // corner 10 texels in lies 20 from inkMin.x.
  if (const auto outline = entry.Find("outline")) {
    // Its corners are in texels from the top left of the ink.
    const Vec2 artPerTexel = inkSize / PairAt(entry["rect"], 2);
    for (const Json& corner : outline->Elements()) {
      const Vec2 point = PairAt(corner, 0) * artPerTexel;
      data.outline.push_back({data.inkMin.x + point.x, data.inkMax.y - point.y});
    }
  }
  return data;
}

Catalogue ReadCatalogue() {
  const Json index = Resources::ReadJsonFile("art/index.json");
  const auto entries = index["sprites"].Members();

  // Scenery that has a page to itself is never shown much smaller than it was drawn; characters and icons are.
  std::map<int, bool> needsLevels;
  for (const auto& [name, entry] : entries) {
    // Asked before the next line, whose operator[] creates the key. A second sprite on a page
    // therefore always sets it to true; a lone one does so only with over 1.2 texels to the art
    // pixel, such as 130 texels for 100.
    const bool shared = needsLevels.contains(entry["page"].Int());
    needsLevels[entry["page"].Int()] = shared || entry["rect"][2].Float() > 1.2f * entry["trim"][2].Float();
  }

  std::vector<std::shared_ptr<Texture>> pages;
  // The size of `pages` before the push is the number of the page being added. A page that no
  // sprite uses gets false from the map, and an opaque page never has levels.
  for (const Json& page : index["pages"].Elements()) {
    const bool opaque = page.Bool("opaque", false);
    pages.push_back(std::make_shared<Texture>(Resources::Path("art/" + page["file"].String()), page["size"][0].Int(),
                                              page["size"][1].Int(), opaque,
                                              !opaque && needsLevels[static_cast<int>(pages.size())]));
  }

  Catalogue catalogue;
  for (const auto& [name, entry] : entries) {
    // A page number outside the list throws std::out_of_range.
    catalogue[name] = std::make_shared<SpriteData>(ReadSprite(name, entry, pages.at(entry["page"].Int())));
  }
  return catalogue;
}

const Catalogue& TheCatalogue() {
  static const Catalogue catalogue = ReadCatalogue();
  return catalogue;
}

// `size` is in art pixels and may differ from the bitmap's own. All of the picture counts as ink,
// with v = 1 at its bottom.
std::shared_ptr<const SpriteData> WholePage(std::string name, Vec2 size, Bitmap pixels, bool opaque) {
  return std::make_shared<SpriteData>(SpriteData{.name = std::move(name),
                                                 .texture = std::make_shared<Texture>(std::move(pixels), opaque),
                                                 .size = size,
                                                 .pivot = size / 2.f,
                                                 .inkMax = size,
                                                 .uvMin = {0, 1},
                                                 .uvMax = {1, 0}});
}

}  // namespace

// An empty name leaves the pointer null, which is neither a picture nor missing. An unknown one
// gets data with a name but no texture, and that is what IsMissing() looks for.
Sprite::Sprite(std::string_view name) {
  if (name.empty()) return;
  if (const auto found = TheCatalogue().find(name); found != TheCatalogue().end()) {
    data_ = found->second;
    return;
  }
  Log::Error("There is no sprite \"{}\"", name);
  data_ = std::make_shared<SpriteData>(SpriteData{.name = std::string(name)});
}

bool Sprite::Exists(std::string_view name) { return TheCatalogue().contains(name); }

Sprite Sprite::FromPixels(Bitmap pixels) {
  Sprite sprite;
  const Vec2 size(pixels.width, pixels.height);
  sprite.data_ = WholePage("(in memory)", size, std::move(pixels), false);
  return sprite;
}

// Measures 1 by 1 art pixel, though its bitmap is 2 by 2 texels.
const Sprite& Sprite::White() {
  static const Sprite white = [] {
    Sprite sprite;
    sprite.data_ = WholePage("(white)", Vec2(1), Bitmap(2, 2, 0xffffffff), true);
    return sprite;
  }();
  return white;
}

// A sprite without data measures zero everywhere, so callers need no null check.
const SpriteData& Sprite::Data() const {
  static const SpriteData none;
  return data_ ? *data_ : none;
}

}  // namespace dusk
