/*
 * Places the active children of its object in a row, a column or a grid. Cells are first laid out
 * on their own, then the parent is resized if asked, and only then is the block aligned in the
 * parent's final rectangle.
 */
#include "engine/ui/layout.h"

#include <glm/common.hpp>

#include "engine/scene/object.h"

namespace dusk {

void Layout::Arrange() {
  Object& parent = Owner();
  std::vector<Object*> children;
  Vec2 largest{0};
  for (int i = 0; i < parent.ChildCount(); ++i) {
    if (!parent.ChildAt(i).IsActive()) continue;
    children.push_back(&parent.ChildAt(i));
    largest = glm::max(largest, children.back()->Size());
  }

  // Cells are measured from the block's top left corner, with y growing downwards.
  const size_t perRow = kind == Kind::Row ? children.size() : kind == Kind::Column ? 1 : std::max(columns, 1);
  std::vector<Rect> cells;
  Vec2 cursor{0}, block{0};
  for (const Object* child : children) {
    // A row keeps each child's width and a column each child's height; the other measures come
    // from the largest child.
    const Vec2 size{kind == Kind::Row ? child->Size().x : largest.x,
                    kind == Kind::Column ? child->Size().y : largest.y};
    cells.push_back({cursor, cursor + size});
    // Taken before spacing is added to the cursor, so the block has no gap after its last cell.
    block = glm::max(block, cursor + size);
    const bool endsRow = cells.size() % perRow == 0;
    cursor = endsRow ? Vec2(0, cursor.y + size.y + spacing.y) : Vec2(cursor.x + size.x + spacing.x, cursor.y);
  }

  if (fitContent) {
    const int axis = kind == Kind::Row ? 0 : 1;
    Vec2 size = parent.Size();
    size[axis] = block[axis] + 2 * padding[axis];
    if (size != parent.Size()) parent.SetSize(size);
  }

  const Rect area = parent.LocalRect();
  const Vec2 blockMin = area.min + padding + (area.Size() - 2.f * padding - block) * alignment;
  for (size_t i = 0; i < children.size(); ++i) {
    Object& child = *children[i];
    // Flips y to grow upwards: in a block 100 high, a cell from 0 to 30 gets its lower edge at 70.
    const Vec2 cellMin = blockMin + Vec2(cells[i].min.x, block.y - cells[i].max.y);
    const Vec2 childMin = cellMin + (cells[i].Size() - child.Size()) * alignment;
    // A position refers to the pivot, so the pivot's share of the size is added to the lower left
    // corner.
    const Vec3 position(childMin + child.Size() * child.Pivot(), child.LocalPosition().z);
    if (position != child.LocalPosition()) child.SetLocalPosition(position);
  }
}

}  // namespace dusk
