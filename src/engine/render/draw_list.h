// What one frame shows, as batches of textured triangles. Graphics add shapes in their own space; the list places them
// on screen, clips them, leaves out what cannot be seen, and joins a shape to an earlier batch of the same texture
// whenever nothing drawn in between overlaps it. It needs no display.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/render/sprite.h"

namespace dusk {

class Polygon;

// A 2D affine map: all that an orthographic camera leaves of a 3D transform.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  static Affine Of(const Mat4& m) { return {Vec2(m[0]), Vec2(m[1]), Vec2(m[3])}; }
  static Affine Place(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

  Vec2 operator*(Vec2 point) const { return origin + x * point.x + y * point.y; }
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
  }
  // The upright box round a mapped rectangle.
  Rect BoxOf(const Rect& rect) const;
  bool operator==(const Affine&) const = default;
  bool IsUpright() const { return glm::abs(x.y) + glm::abs(y.x) <= 1e-5f * (glm::abs(x.x) + glm::abs(y.y)); }
  // The geometric mean of its two scales.
  float Scale() const { return glm::sqrt(glm::abs(Determinant())); }
  float Determinant() const { return x.x * y.y - x.y * y.x; }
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
    Rect clip;
    bool moving = false, scaling = false;  // on screen, since the step before
    float stepLag = 0;                     // how far the picture lies behind the last step, in steps
  };
  using Rgba = std::array<std::uint8_t, 4>;  // premultiplied; additive shapes have no alpha
  struct Vertex {
    Vec2 position, uv;
    Rgba color;
  };
  // What the shapes of a batch have in common.
  struct Material {
    Texture* texture = nullptr;
    bool blended = true, grey = false;
    // Large shapes carry their one colour here, which lets a software rasteriser fill them twice as fast.
    std::optional<Rgba> flatColor;

    bool operator==(const Material&) const = default;
  };
  struct Batch {
    Material material;
    std::vector<Vertex> vertices;  // triangles
    std::vector<Rect> areas;       // together they enclose the triangles
  };

  // A painter may draw the scene at `scenePixels` of its own pixels to each of the list's, which decides the halved
  // copies that its shapes are drawn from.
  void Begin(Vec2 sizeInPixels, float scenePixels = 1);

  // The whole sprite in art pixels with its pivot at the origin, moved by `place`.
  void AddSprite(const Sprite& sprite, const Affine& place = {}, Color color = kWhite);
  // The part `source` of the sprite (art pixels from its bottom left) stretched over `target`.
  void AddPart(const Sprite& sprite, const Rect& source, const Rect& target, Color color = kWhite);
  // The sprite bent along a ribbon.
  void AddStrip(const Sprite& sprite, std::span<const StripPoint> points);
  // A convex polygon whose corners show the given texture coordinates.
  struct Corner {
    Vec2 position, uv;
    Color color{1, 1, 1, 1};
  };
  void AddPolygon(Texture& texture, std::span<const Corner> corners);
  void AddQuad(Texture& texture, const Rect& target, Vec2 uvMin, Vec2 uvMax, Color color);

  // The shapes added from here on are the interface; those before it, the scene that it lies over, which a painter may
  // draw at a lower resolution. A list that never calls it is all interface.
  void BeginInterface() {
    interfaceFrom_ = used_;
    pixelsPerPixel_ = 1;
  }

  Vec2 Size() const { return size_; }
  std::span<Batch> Batches() { return {batches_.data(), used_}; }
  // The first batch of the interface.
  std::size_t InterfaceFrom() const { return interfaceFrom_; }
  // Whether an opaque picture fills the frame, so that it need not be cleared.
  bool IsCovered() const { return covered_; }

  State state;

 private:
  void Add(Texture& texture, Polygon& polygon, const Affine& toScreen);
  bool DrawsByOutline(const Texture& texture, Polygon quad, const Affine& toScreen) const;
  bool MayFillFlat(float area, Rgba color) const;
  Batch& BatchFor(const Material& material, const Rect& area);

  Vec2 size_{0};
  float pixelsPerPixel_ = 1;    // those that the painter draws to each of the list's, for the shapes now added
  std::vector<Batch> batches_;  // kept between frames for their capacity
  std::size_t used_ = 0, interfaceFrom_ = 0;
  bool covered_ = false;
};

}  // namespace dusk
