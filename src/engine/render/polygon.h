// A small convex polygon of textured, coloured corners that can be cut by straight lines.
#pragma once

#include <array>
#include <span>

#include "engine/render/draw_list.h"

namespace dusk {

class Polygon {
 public:
  using Corner = DrawList::Corner;
  static constexpr std::size_t kMaxCorners = 12;

  Polygon() = default;
  explicit Polygon(std::span<const Corner> corners) {
    for (const Corner& corner : corners) Add(corner);
  }
  static Polygon Quad(const Rect& box, Vec2 uvMin, Vec2 uvMax, Color color);

  void Add(const Corner& corner) {
    if (count_ < corners_.size()) corners_[count_++] = corner;
  }
  // Keeps what lies to the left of the line through `point` that runs along `direction`.
  void KeepLeftOf(Vec2 point, Vec2 direction);
  void KeepInside(const Rect& box);

  std::span<Corner> Corners() { return {corners_.data(), count_}; }
  Rect Box() const;

 private:
  std::array<Corner, kMaxCorners> corners_;
  std::size_t count_ = 0;
};

}  // namespace dusk
