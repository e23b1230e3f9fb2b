/*
 * Turns sprites, ribbons and polygons into clipped triangles with packed colours, gathered in
 * batches that keep overlapping shapes in the order they were added. Each public way of adding a
 * shape ends in Add, which maps it to the screen, chooses the texture level, clips it and asks
 * BatchFor where it goes. Begin comes first in a frame, since it sets the size and resets the
 * state that later calls read.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/polygon.h"
#include "engine/render/texture.h"

namespace dusk {
namespace {

constexpr float kLargeShareOfScreen = 0.2f;
constexpr std::size_t kMaxAreasPerBatch = 48;
constexpr std::size_t kMaxBatchesLookedBack = 16;
constexpr DrawList::Rgba kUntinted{255, 255, 255, 255};

bool IsFlat(const DrawList::Batch& batch) { return batch.material.flatColor.has_value(); }

float AreaOf(const Rect& box) { return box.Width() * box.Height(); }

DrawList::Rgba Pack(Color color, bool additive) {
  // The comparison is false for NaN as well, which thus becomes 0 like a negative value.
  const auto unit = [](float value) { return value > 0 ? std::min(value, 1.f) : 0.f; };
  const float alpha = unit(color.a) * 255;
  // Colour is multiplied by alpha here: white at alpha 0.5 packs to 128 in all four channels, or
  // to 128, 128, 128, 0 when additive.
  const auto channel = [&](float value) { return static_cast<std::uint8_t>(unit(value) * alpha + 0.5f); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(additive ? 0 : 1)};
}

// Along the less compressed of two edges, so that the squeezed middle of a nine-slice stays sharp.
float TexelsPerPixel(std::span<const DrawList::Corner> corners, Vec2 textureSize) {
  // Reads corners 0 to 2, so a shape needs at least three. An edge showing 100 texels over 50
  // pixels gives 2 after the root; the floor under the pixels avoids dividing by zero for an edge
  // without length.
  const auto squaredAlong = [&](int edge) {
    const Vec2 texels = (corners[edge + 1].uv - corners[edge].uv) * textureSize;
    const Vec2 pixels = corners[edge + 1].position - corners[edge].position;
    return glm::dot(texels, texels) / std::max(glm::dot(pixels, pixels), 1e-6f);
  };
  return std::sqrt(std::min(squaredAlong(0), squaredAlong(1)));
}

float AreaOf(std::span<const DrawList::Corner> corners) {
  float twiceArea = 0;
  for (std::size_t i = 2; i < corners.size(); ++i) {
    const Vec2 a = corners[i - 1].position - corners[0].position, b = corners[i].position - corners[0].position;
    twiceArea += a.x * b.y - a.y * b.x;
  }
  return std::abs(twiceArea) / 2;
}

bool FillsItsBox(std::span<const DrawList::Corner> corners, const Rect& box) {
  return AreaOf(corners) >= AreaOf(box) * 0.99999f;
}

// A batch remembers a limited number of boxes; beyond that the one that grows least takes in the new area.
void Enclose(std::vector<Rect>& areas, const Rect& area) {
  // How much a box would grow. Two 10 x 10 boxes side by side waste 100, within twice the new area
  // of 100, and merge; with a gap of 30 between them they waste 400 and stay apart. A loose box
  // costs only chances to join batches, never the drawing order.
  const auto waste = [&](const Rect& known) { return AreaOf(known.Union(area)) - AreaOf(known); };
  if (!areas.empty() && waste(areas.back()) <= 2 * AreaOf(area)) {
    areas.back() = areas.back().Union(area);
  } else if (areas.size() < kMaxAreasPerBatch) {
    areas.push_back(area);
  } else {
    Rect& nearest = *std::ranges::min_element(areas, {}, waste);
    nearest = nearest.Union(area);
  }
}

}  // namespace

Affine Affine::Place(Vec2 position, float degrees, Vec2 scale) {
  const float cos = std::cos(degrees * kDegToRad), sin = std::sin(degrees * kDegToRad);
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Affine::BoxOf(const Rect& rect) const {
  const Vec2 half = rect.Size() / 2.f, centre = *this * rect.Center();
  // Absolute values make the reach hold for any turn: a 2 x 2 square turned by 45 degrees reaches
  // about 1.41 from its centre.
  const Vec2 reach = glm::abs(x * half.x) + glm::abs(y * half.y);
  return {centre - reach, centre + reach};
}

void DrawList::Begin(Vec2 sizeInPixels, float scenePixels) {
  size_ = sizeInPixels;
  pixelsPerPixel_ = scenePixels;
  // Only the count goes back to zero; the batches stay allocated for BatchFor to fill again.
  used_ = interfaceFrom_ = 0;
  covered_ = false;
  state = {.clip = {Vec2(0), size_}};
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& place, Color color) {
  if (!sprite) return;
  const SpriteData& data = sprite.Data();
  const Affine toScreen = state.toScreen * place;
  Polygon quad = Polygon::Quad({data.inkMin - data.pivot, data.inkMax - data.pivot}, data.uvMin, data.uvMax, color);
  if (data.outline.empty() || !DrawsByOutline(*data.texture, quad, toScreen)) return Add(*data.texture, quad, toScreen);
  Polygon shape;
  for (const Vec2 point : data.outline) shape.Add({point - data.pivot, data.UvAt(point), color});
  Add(*data.texture, shape, toScreen);
}

// An outline holds what filtering reaches on the page itself, but not on its halved copies; and a sprite that may take
// the flat path, which needs a rectangle, is better drawn whole.
bool DrawList::DrawsByOutline(const Texture& texture, Polygon quad, const Affine& toScreen) const {
  // The quad is a copy, so the one in AddSprite is still unmapped when Add maps it.
  for (Corner& corner : quad.Corners()) corner.position = toScreen * corner.position;
  const std::span<const Corner> corners = quad.Corners();
  if (texture.LevelFor(TexelsPerPixel(corners, texture.Size()) / pixelsPerPixel_) > 0) return false;
  return !toScreen.IsUpright() || !MayFillFlat(AreaOf(corners), Pack(corners[0].color * state.tint, state.additive));
}

// Whether a shape of one colour that fills its box takes the flat path.
bool DrawList::MayFillFlat(float area, Rgba color) const {
  // On 1920 x 1080 a shape is large from 414,720 pixels. A smaller one qualifies only in plain
  // white, over an opaque cover, and while each batch so far is flat, so the first ordinary batch
  // ends that.
  const bool isLarge = area >= kLargeShareOfScreen * size_.x * size_.y;
  return isLarge || (covered_ && color == kUntinted && std::all_of(batches_.begin(), batches_.begin() + used_, IsFlat));
}

void DrawList::AddPart(const Sprite& sprite, const Rect& source, const Rect& target, Color color) {
  const SpriteData& data = sprite.Data();
  const Rect ink = source.Intersection({data.inkMin, data.inkMax});
  if (!sprite || ink.IsEmpty() || target.IsEmpty()) return;
  const Vec2 stretch = (target.max - target.min) / (source.max - source.min);
  // Margins are measured from the nearer corner: with source 0 to 10, target 0 to 100 and ink 2 to
  // 9, the ink lands on 20 to 90.
  AddQuad(*data.texture, {target.min + (ink.min - source.min) * stretch, target.max + (ink.max - source.max) * stretch},
          data.UvAt(ink.min), data.UvAt(ink.max), color);
}

void DrawList::AddStrip(const Sprite& sprite, std::span<const StripPoint> points) {
  if (!sprite) return;
  const SpriteData& data = sprite.Data();
  const Vec2 inkFrom = data.inkMin / data.size, inkTo = data.inkMax / data.size;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const StripPoint &a = points[i - 1], &b = points[i];
    if (std::max(a.along, b.along) < inkFrom.x || std::min(a.along, b.along) > inkTo.x) continue;
    // The trimmed margins are not on the page, so the segment is cut down to the ink.
    const auto corner = [&](const StripPoint& end, float across) {
      const float along = std::clamp(end.along, inkFrom.x, inkTo.x);
      // Position and colour must follow the cut: if a segment runs from 0 to 0.5 and the ink
      // starts at 0.1, its start moves to t = 0.2. With no width to divide by, each end simply
      // keeps its own place, told apart by address.
      const float t = a.along != b.along ? (along - a.along) / (b.along - a.along) : &end == &b;
      return Corner{glm::mix(glm::mix(a.bottom, b.bottom, t), glm::mix(a.top, b.top, t), across),
                    data.UvAt(Vec2(along, across) * data.size), Lerp(a.color, b.color, t)};
    };
    const Corner corners[] = {corner(a, inkFrom.y), corner(b, inkFrom.y), corner(b, inkTo.y), corner(a, inkTo.y)};
    AddPolygon(*data.texture, corners);
  }
}

void DrawList::AddPolygon(Texture& texture, std::span<const Corner> corners) {
  Polygon polygon(corners);
  if (corners.size() >= 3) Add(texture, polygon, state.toScreen);
}

void DrawList::AddQuad(Texture& texture, const Rect& target, Vec2 uvMin, Vec2 uvMax, Color color) {
  Polygon quad = Polygon::Quad(target, uvMin, uvMax, color);
  Add(texture, quad, state.toScreen);
}

void DrawList::Add(Texture& texture, Polygon& polygon, const Affine& toScreen) {
  for (Corner& corner : polygon.Corners()) corner.position = toScreen * corner.position;
  const Rect whole = polygon.Box(), area = whole.Intersection(state.clip);
  if (area.IsEmpty() || !std::isfinite(AreaOf(whole))) return;
  // Taken from the whole shape, before clipping can replace the two edges that are measured.
  const int level = texture.LevelFor(TexelsPerPixel(polygon.Corners(), texture.Size()) / pixelsPerPixel_);
  if (!state.clip.Encloses(whole)) polygon.KeepInside(state.clip);
  const std::span<const Corner> corners = polygon.Corners();
  if (corners.size() < 3) return;

  std::array<Vertex, Polygon::kMaxCorners> vertices;
  bool oneColor = true;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    vertices[i] = {corners[i].position, texture.UvAtLevel(corners[i].uv, level),
                   Pack(corners[i].color * state.tint, state.additive)};
    oneColor = oneColor && vertices[i].color == vertices[0].color;
  }
  // All zeros add nothing to the picture, blended or additive.
  if (oneColor && vertices[0].color == Rgba{}) return;

  Material material{.texture = &texture, .grey = state.grey};
  // A flat batch costs a pass of its own, except for the scenery, which shares that of the sky.
  if (oneColor && MayFillFlat(AreaOf(corners), vertices[0].color) && FillsItsBox(corners, area)) {
    material.flatColor = vertices[0].color;
    // An additive shape has a packed alpha of 0, so it stays blended whatever its texture.
    material.blended = !texture.IsOpaque() || vertices[0].color[3] != 255;
    // An unblended shape that comes within a quarter pixel of every side hides all before it, so
    // the earlier batches are dropped and this one becomes the first.
    if (!material.blended && area.Encloses({Vec2(0.25f), size_ - 0.25f})) {
      used_ = interfaceFrom_ = 0;
      covered_ = true;
    }
  }

  Batch& batch = BatchFor(material, area);
  Enclose(batch.areas, area);
  for (std::size_t i = 2; i < corners.size(); ++i) {
    batch.vertices.insert(batch.vertices.end(), {vertices[0], vertices[i - 1], vertices[i]});
  }
}

DrawList::Batch& DrawList::BatchFor(const Material& material, const Rect& area) {
  // A shape of the interface never joins a batch of the scene, which may be drawn apart.
  for (std::size_t back = 1; back <= std::min(used_ - interfaceFrom_, kMaxBatchesLookedBack); ++back) {
    Batch& batch = batches_[used_ - back];
    // Tested before the overlap, because triangles appended to this batch are still drawn after
    // those in it. Only batches that are passed over must be clear of the new area.
    if (batch.material == material) return batch;
    if (std::ranges::any_of(batch.areas, [&](const Rect& taken) { return taken.Overlaps(area); })) break;
  }
  // Slots beyond the count are left from earlier and are reused with their capacity. Growing the
  // vector may move the batches, so a returned reference holds only until the next call.
  if (used_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[used_++];
  batch.material = material;
  batch.vertices.clear();
  batch.areas.clear();
  return batch;
}

}  // namespace dusk
