/*
 * Cuts the picture that a draw list holds so far into magnified shards and lays light over their
 * joints. Apply builds one set of shards, has Refract rebuild the triangles of each batch from it,
 * and only then adds cracks and glints to the same list; added earlier, they would be cut up too.
 * The irregularities come from Scatter on fixed indices, so nothing is kept between frames.
 */
#include "engine/render/broken_glass_filter.h"

#include <array>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/polygon.h"

namespace dusk {
namespace {

constexpr int kSpokes = 13;
// Five radii bound four rings, which makes 4 x 13 = 52 shards. A joint keeps at least 0.75 of its
// radius, so the outermost lie 3 or more screen heights away, beyond the edges of an ordinary
// screen.
constexpr std::array kRingsScreenHeights{0.f, 0.09f, 0.27f, 0.56f, 4.f};
constexpr float kCrackScreenHeights = 0.003f;

// Counter-clockwise. Those round the point of impact have their first and last corners in one place.
using Shard = std::array<Vec2, 4>;

// From 0 to 1, and always the same for the same numbers: the pane does not move while it is shown.
float Scatter(int a, int b) { return glm::fract(std::sin(a * 12.9898f + b * 78.233f) * 437.585f); }

std::vector<Shard> Shatter(Vec2 impact, float screenHeight) {
  const auto joint = [&](int spoke, int ring) {
    // Spoke 13 becomes spoke 0, so the last shard of a ring meets the first in the very same
    // points.
    spoke %= kSpokes;
    const float angle = (spoke + 0.6f * Scatter(spoke, 9)) * 360 / kSpokes;
    // A radius varies by a quarter either way without rings crossing: 0.27 grows to at most
    // 0.3375, while 0.56 shrinks to no less than 0.42.
    return impact +
           Direction(angle) * (kRingsScreenHeights[ring] * screenHeight * (0.75f + 0.5f * Scatter(spoke, ring)));
  };
  std::vector<Shard> shards;
  for (int ring = 0; ring + 1 < static_cast<int>(kRingsScreenHeights.size()); ++ring) {
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
      shards.push_back(
          {joint(spoke, ring), joint(spoke, ring + 1), joint(spoke + 1, ring + 1), joint(spoke + 1, ring)});
    }
  }
  return shards;
}

// Each shard shows the picture a little magnified about a point of its own on the screen, so none has a gap. A triangle
// is cut only by the shards that its box, so magnified, reaches.
std::vector<DrawList::Vertex> Refract(std::span<const DrawList::Vertex> triangles, std::span<const Shard> shards,
                                      Vec2 screen) {
  std::vector<Rect> boxes;
  for (std::size_t first = 0; first < triangles.size(); first += 3) {
    boxes.push_back(Rect{triangles[first].position, triangles[first].position}
                        .Including(triangles[first + 1].position)
                        .Including(triangles[first + 2].position));
  }
  std::vector<DrawList::Vertex> pieces;
  for (int index = 0; const Shard& shard : shards) {
    const Vec2 focus = screen * Vec2(Scatter(index, 21), Scatter(index, 22));
    const float zoom = 1.01f + 0.05f * Scatter(index++, 23);
    const Rect box = Rect{shard[0], shard[0]}.Including(shard[1]).Including(shard[2]).Including(shard[3]);
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
      const Rect& unmagnified = boxes[first / 3];
      if (!Rect{focus + (unmagnified.min - focus) * zoom, focus + (unmagnified.max - focus) * zoom}.Overlaps(box)) {
        continue;
      }
      Polygon piece;
      for (const auto& [position, uv, color] : triangles.subspan(first, 3)) {
        piece.Add({focus + (position - focus) * zoom,
                   uv,
                   {color[0] / 255.f, color[1] / 255.f, color[2] / 255.f, color[3] / 255.f}});
      }
      for (int edge = 0; edge < 4; ++edge) piece.KeepLeftOf(shard[edge], shard[(edge + 1) % 4] - shard[edge]);

      const auto corners = piece.Corners();
      const auto byte = [](float share) { return static_cast<std::uint8_t>(share * 255 + 0.5f); };
      // What is left of a triangle is convex, so a fan from its first corner covers it: five
      // corners give three triangles, fewer than three give none.
      for (std::size_t i = 2; i < corners.size(); ++i) {
        for (const auto& [position, uv, color] : {corners[0], corners[i - 1], corners[i]}) {
          pieces.push_back({position, uv, {byte(color.r), byte(color.g), byte(color.b), byte(color.a)}});
        }
      }
    }
  }
  return pieces;
}

// A bright line that fades to both sides.
void AddCrack(DrawList& list, Vec2 from, Vec2 to) {
  const Vec2 side = Direction(AngleOf(to - from) + 90) * (kCrackScreenHeights * list.Size().y);
  for (const Vec2 edge : {side, -side}) {
    const DrawList::Corner corners[] = {
        {from, {}, kWhite}, {to, {}, kWhite}, {to + edge, {}, kClear}, {from + edge, {}, kClear}};
    list.AddPolygon(*Sprite::White().Data().texture, corners);
  }
}

}  // namespace

void BrokenGlassFilter::Apply(DrawList& list) const {
  const Rect screen{Vec2(0), list.Size()};
  const std::vector<Shard> shards = Shatter(impact * list.Size(), list.Size().y);
  for (DrawList::Batch& batch : list.Batches()) {
    batch.vertices = Refract(batch.vertices, shards, list.Size());
    // The pieces have moved, so the old boxes no longer hold. With the whole screen as its area,
    // the last batch also stops BatchFor from slipping a crack in behind it.
    batch.areas = {screen};
  }

  list.state = {.tint = kWhite.WithAlpha(0.8f), .additive = true, .clip = screen};
  for (int index = 0; const Shard& shard : shards) {
    // Only the spoke and the outer ring edge are drawn. The other two edges belong to neighbouring
    // shards, and additive light would show them twice as bright.
    AddCrack(list, shard[0], shard[1]);
    AddCrack(list, shard[1], shard[2]);
    // Built even for a shard that is then skipped, so that the index keeps step with the shards.
    const DrawList::Corner glint[] = {
        {shard[0], {}, kWhite.WithAlpha(0.3f * Scatter(index++, 24))}, {shard[1], {}, kClear}, {shard[2], {}, kClear}};
    if (screen.Contains(shard[1])) list.AddPolygon(*Sprite::White().Data().texture, glint);
  }
}

}  // namespace dusk
