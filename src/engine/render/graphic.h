// The base of every component that draws. In the world, graphics are ordered by layer, sorting order, depth and then
// hierarchy; on a canvas by hierarchy alone.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace dusk {

class Graphic : public Component {
 public:
  // Adds the shapes, in the object's own space. The list already carries the transform, `color` and `additive`.
  virtual void Draw(DrawList& list) = 0;

  void SetAlpha(float alpha) { color.a = alpha; }

  Color color{1, 1, 1, 1};
  bool additive = false;
  int sortingOrder = 0;
  std::string sortingLayer;  // one of Renderer::sortingLayers; empty is "Default"
  // On a canvas: whether the object's rectangle catches the pointer.
  bool raycastTarget = false;

 private:
  friend class Renderer;

  // Where the last two steps left it on screen, to draw it in between.
  struct Motion {
    Affine from, to;
    std::int64_t picture = -1;
  } motion_;
};

}  // namespace dusk
