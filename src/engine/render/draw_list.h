// What one frame shows, as batches of textured triangles. Graphics add shapes in their own space; the list places them
// on screen, clips them, leaves out what cannot be seen, and joins a shape to an earlier batch of the same texture
// whenever nothing drawn in between overlaps it. It needs no display.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/render/sprite.h"

namespace dusk {

// A 2D affine map: all that an orthographic camera leaves of a 3D transform.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  static Affine Of(const Mat4& m) { return {Vec2(m[0]), Vec2(m[1]), Vec2(m[3])}; }
  static Affine Place(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

  Vec2 operator*(Vec2 point) const { return origin + x * point.x + y * point.y; }
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
  }
  float Determinant() const { return x.x * y.y - x.y * y.x; }
};

// An upright box by its corners.
struct Bounds {
  Vec2 min{0}, max{0};

  bool Empty() const { return !(min.x < max.x && min.y < max.y); }
  bool Overlaps(const Bounds& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  bool Contains(const Bounds& other) const {
    return min.x <= other.min.x && min.y <= other.min.y && other.max.x <= max.x && other.max.y <= max.y;
  }
  Bounds Intersection(const Bounds& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Bounds Union(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

// One cross-section of a ribbon: where the sprite's top and bottom edges are, `along` its width (0 to 1).
struct StripPoint {
  Vec2 top{0}, bottom{0};
  float along = 0;
  Color color{1, 1, 1, 1};
};

class DrawList {
 public:
  // How the next shapes are drawn. The renderer fills it in before each graphic's Draw, which may change it freely.
  struct State {
    Affine toScreen;         // the graphic's own space to the pixels of the picture, y up
    Affine worldToScreen;    // for graphics that remember world positions
    Color tint{1, 1, 1, 1};  // the graphic's colour times its groups' alpha
    bool additive = false;
    bool grey = false;
    // Own units in one art pixel: 1 on a canvas, 1/100 in the world.
    float unitsPerPixel = 1;
    Bounds clip;
  };
  struct Vertex {
    Vec2 position, uv;
    std::uint8_t color[4];  // premultiplied; additive shapes have no alpha
  };
  struct Batch {
    Texture* texture = nullptr;
    bool blended = true, grey = false;
    int level = 0;  // how many times the texture is halved
    std::vector<Vertex> vertices;
    std::vector<Bounds> areas;
  };

  void Begin(Vec2 sizeInPixels);

  // The whole sprite in art pixels with its pivot at the origin, moved by `place`.
  void AddSprite(const Sprite& sprite, const Affine& place = {}, Color color = {1, 1, 1, 1});
  // The part `source` of the sprite (art pixels from its bottom left) stretched over `target`.
  void AddPart(const Sprite& sprite, const Bounds& source, const Bounds& target, Color color = {1, 1, 1, 1});
  // The sprite bent along a ribbon.
  void AddStrip(const Sprite& sprite, std::span<const StripPoint> points);
  // A convex polygon whose corners show the given texture coordinates.
  struct Corner {
    Vec2 position, uv;
    Color color{1, 1, 1, 1};
  };
  void AddPolygon(Texture& texture, std::span<const Corner> corners);
  void AddQuad(Texture& texture, const Bounds& target, Vec2 uvMin, Vec2 uvMax, Color color);

  Vec2 Size() const { return size_; }
  std::span<Batch> Batches() { return {batches_.data(), used_}; }
  // Whether an opaque picture fills the frame, so that it need not be cleared.
  bool IsCovered() const { return covered_; }

  State state;

 private:
  Batch& BatchFor(Texture& texture, bool blended, int level, const Bounds& area);

  Vec2 size_{0};
  std::vector<Batch> batches_;  // kept between frames for their capacity
  std::size_t used_ = 0;
  bool covered_ = false;
};

}  // namespace dusk
