#include "engine/render/font.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/data/resources.h"
#include "engine/render/texture.h"

namespace dusk {
namespace {

constexpr int kPageWidthTexels = 1024, kPageHeightTexels = 1280;
// An atlas that fills up faster than this is too small for what is on screen.
constexpr int kShortestLifePictures = 120;
// Rows of a page that a frame may need: a line of the largest glyphs.
constexpr int kSpareRows = Font::kMaxSizeTexels;
constexpr int kShelfStepTexels = 8;
// A glyph may lie on a shelf this much taller than itself, so that glyphs of nearby sizes share shelves.
constexpr int kShelfSlackTexels = 16;
constexpr float kOutlineStepsPerTexel = 4;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

// Packs the glyphs of every weight and size onto shelves, so that all text can share a batch.
class GlyphAtlas {
 public:
  struct Entry {
    Glyph glyph;
    std::int64_t picture = 0;  // the last that drew it
  };

  Glyph Add(const Bitmap& picture) {
    Shelf& shelf = ShelfFor(picture.width, picture.height);
    const Vec2 corner(shelf.used, shelf.top);
    shelf.page->Paint(picture, shelf.used, shelf.top);
    shelf.used += picture.width;
    return {.texture = shelf.page,
            .uvMin = (corner + Vec2(0, picture.height)) / shelf.page->Size(),
            .uvMax = (corner + Vec2(picture.width, 0)) / shelf.page->Size()};
  }

  // Text that lies on two pages costs many draw calls, so an atlas that has spilled over, or soon would, starts
  // afresh between frames. The glyphs that the last picture drew are moved there rather than drawn again, which would
  // cost the next frame the drawing of all the text on screen. It paints over its own pages again, those beyond its
  // size too, which a burst of text may need again soon. A fresh page would cost the frame that spills onto it the
  // faults of new memory and a window the making of a texture, so one always lies ready, made between frames, for
  // windows to upload ahead of need.
  void Trim() {
    const bool isFull = pages_.size() > maxPages_ || (pages_.size() == maxPages_ && RowsLeft() < kSpareRows);
    if (isFull) {
      maxPages_ += pictures_ < kShortestLifePictures;
      pictures_ = 0;
      std::vector<std::pair<std::uint64_t, Glyph>> shown;
      std::vector<Bitmap> pictures;
      for (const auto& [key, entry] : glyphs) {
        if (entry.picture == picture_ && entry.glyph.texture) shown.emplace_back(key, entry.glyph);
      }
      // The tallest first, so that the shorter ones find room on their shelves.
      std::ranges::sort(shown, std::greater{}, [](const auto& glyph) { return glyph.second.box.Height(); });
      for (const auto& [key, glyph] : shown) pictures.push_back(Cut(glyph));
      glyphs.clear();
      shelves_.clear();
      std::ranges::move(spares_, std::back_inserter(pages_));
      spares_ = std::exchange(pages_, {});
      for (std::size_t i = 0; i < shown.size(); ++i) {
        Glyph moved = Add(pictures[i]);
        moved.box = shown[i].second.box;
        glyphs.emplace(shown[i].first, Entry{moved, picture_ + 1});
      }
    } else {
      pictures_ = std::min(pictures_ + 1, kShortestLifePictures);
    }
    ++picture_;
    if (spares_.empty()) spares_.push_back(NewPage());
  }

  // Notes that the picture being drawn shows it.
  Glyph& Use(Entry& entry) {
    entry.picture = picture_;
    return entry.glyph;
  }

  std::vector<Texture*> Pages() const {
    std::vector<Texture*> all;
    for (const auto& page : pages_) all.push_back(page.get());
    for (const auto& page : spares_) all.push_back(page.get());
    return all;
  }

  std::unordered_map<std::uint64_t, Entry> glyphs;

 private:
  // Its pixels, as they were added.
  static Bitmap Cut(const Glyph& glyph) {
    const Bitmap& page = glyph.texture->Pixels();
    const Vec2 size(page.width, page.height);
    const glm::ivec2 corner = glm::round(Vec2(glyph.uvMin.x, glyph.uvMax.y) * size);
    const glm::ivec2 far = glm::round(Vec2(glyph.uvMax.x, glyph.uvMin.y) * size);
    Bitmap picture(far.x - corner.x, far.y - corner.y);
    for (int y = 0; y < picture.height; ++y) {
      std::copy_n(page.Row(corner.y + y) + corner.x, picture.width, picture.Row(y));
    }
    return picture;
  }

  struct Shelf {
    Texture* page;
    int top, height, used;
  };

  Shelf& ShelfFor(int width, int height) {
    height = (height + kShelfStepTexels - 1) / kShelfStepTexels * kShelfStepTexels;
    for (Shelf& shelf : shelves_) {
      const bool fits = shelf.height >= height && shelf.height <= height + kShelfSlackTexels;
      if (fits && shelf.used + width <= kPageWidthTexels) return shelf;
    }
    int top = shelves_.empty() ? kPageHeightTexels : shelves_.back().top + shelves_.back().height;
    if (top + height > kPageHeightTexels) {
      if (spares_.empty()) {
        pages_.push_back(NewPage());
      } else {
        pages_.push_back(spares_.front());
        spares_.erase(spares_.begin());
      }
      top = 0;
    }
    // A page that is used again holds old glyphs, which the filter would pick up at the edges of new ones.
    pages_.back()->Paint(Bitmap(kPageWidthTexels, height), 0, top);
    return shelves_.emplace_back(Shelf{pages_.back().get(), top, height, 0});
  }

  static std::shared_ptr<Texture> NewPage() {
    return std::make_shared<Texture>(Bitmap(kPageWidthTexels, kPageHeightTexels));
  }

  int RowsLeft() const { return kPageHeightTexels - shelves_.back().top - shelves_.back().height; }

  std::vector<std::shared_ptr<Texture>> pages_, spares_;
  std::vector<Shelf> shelves_;
  std::size_t maxPages_ = 1;
  int pictures_ = 0;          // drawn since it last started afresh
  std::int64_t picture_ = 0;  // the one being drawn
};

GlyphAtlas& Atlas() {
  static GlyphAtlas atlas;
  return atlas;
}

// White with the glyph's coverage, and a clear texel all round for the filter.
Bitmap Framed(const FT_Bitmap& coverage) {
  Bitmap picture(static_cast<int>(coverage.width) + 2, static_cast<int>(coverage.rows) + 2);
  for (int y = 0; y < picture.height - 2; ++y) {
    const unsigned char* row = coverage.buffer + y * coverage.pitch;
    std::transform(row, row + coverage.width, picture.Row(y + 1) + 1,
                   [](unsigned value) { return value * 0x01010101; });
  }
  return picture;
}

}  // namespace

// HarfBuzz measures, since the kerning is in tables that FreeType does not read; FreeType draws.
struct Font::Face {
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  Owned<FT_FaceRec_, FT_Done_Face> outlines;
  Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
  Owned<hb_font_t, hb_font_destroy> metrics;
};

Font::Font(FontWeight weight, const std::string& file) : weight_(weight), face_(std::make_unique<Face>()) {
  const std::string path = Resources::Path(file);
  FT_Library library = nullptr;
  FT_Face outlines = nullptr;
  FT_Stroker stroker = nullptr;
  const bool failed = FT_Init_FreeType(&library) || FT_New_Face(library, path.c_str(), 0, &outlines) ||
                      FT_Stroker_New(library, &stroker);
  face_->library.reset(library);
  face_->outlines.reset(outlines);
  face_->stroker.reset(stroker);
  if (failed) throw std::runtime_error(path + " is missing or damaged");

  const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(path.c_str()));
  const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
  face_->metrics.reset(hb_font_create(tables.get()));
}

Font::~Font() = default;

Font& Font::Of(FontWeight weight) {
  static Font fonts[] = {{FontWeight::Medium, "fonts/medium.otf"},
                         {FontWeight::Bold, "fonts/bold.otf"},
                         {FontWeight::ExtraBold, "fonts/extrabold.otf"}};
  return fonts[static_cast<int>(weight)];
}

void Font::TrimAtlas() { Atlas().Trim(); }

std::vector<Texture*> Font::AtlasPages() { return Atlas().Pages(); }

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(face_->outlines.get(), character) != 0; }

float Font::Advance(char32_t character, char32_t next) {
  const auto [entry, fresh] = advances_.try_emplace(std::uint64_t{character} << 32 | next);
  if (fresh) {
    const std::uint32_t pair[] = {character, next};
    const int length = next ? 2 : 1;
    // Characters are drawn one by one, so they must also be measured without ligatures.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), pair, length, 0, length);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(face_->metrics.get(), buffer.get(), &noLigatures, 1);
    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    entry->second = count ? static_cast<float>(positions->x_advance) / face_->outlines->units_per_EM : 0;
  }
  return entry->second;
}

const Glyph& Font::Picture(char32_t character, int size, float outline) {
  size = std::clamp(size, 1, kMaxSizeTexels);
  const auto steps = std::lround(std::clamp(outline, 0.f, kMaxSizeTexels / 2.f) * kOutlineStepsPerTexel);
  const auto [entry, fresh] =
      Atlas().glyphs.try_emplace(std::uint64_t{character} << 32 | static_cast<int>(weight_) << 24 | size << 12 | steps);
  Glyph& glyph = Atlas().Use(entry->second);
  if (!fresh) return glyph;

  FT_Face face = face_->outlines.get();
  FT_Glyph shape = nullptr;
  if (FT_Set_Pixel_Sizes(face, 0, size) || FT_Load_Char(face, character, FT_LOAD_NO_HINTING) ||
      FT_Get_Glyph(face->glyph, &shape)) {
    return glyph;
  }
  if (steps > 0) {
    FT_Stroker_Set(face_->stroker.get(), std::lround(steps * 64 / kOutlineStepsPerTexel), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_Stroke(&shape, face_->stroker.get(), true);
  }
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
    if (drawn->bitmap.width > 0) {
      const Bitmap picture = Framed(drawn->bitmap);
      const Vec2 corner(drawn->left - 1, drawn->top + 1 - picture.height);
      glyph = Atlas().Add(picture);
      glyph.box = {corner, corner + Vec2(picture.width, picture.height)};
    }
  }
  FT_Done_Glyph(shape);
  return glyph;
}

}  // namespace dusk
