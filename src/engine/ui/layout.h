// Lines up the object's active children in a row, a column or a grid. They keep their own sizes.
#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace dusk {

class Layout : public Component {
 public:
  enum class Kind { Row, Column, Grid };

  explicit Layout(Kind layoutKind = Kind::Row, float gap = 0) : kind(layoutKind), spacing(gap) {}

  // Happens by itself every frame; call it when the positions are needed at once.
  void Arrange();

  Kind kind;
  Vec2 spacing;
  Vec2 padding{0};
  int columns = 1;          // of a grid, whose cells are as large as its largest child
  Vec2 alignment{0.5f};     // of the children in the rectangle: (0, 0) bottom left, (1, 1) top right
  bool fitContent = false;  // the object grows with its children: a row in width, a column or grid in height

  void Start() override { Arrange(); }
  void LateUpdate() override { Arrange(); }
};

}  // namespace dusk
