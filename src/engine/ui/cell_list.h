// A list that shows a window of its data through a few reused cells. The list only tells each cell where it is on a
// track from 0 to 1; the cell decides what that looks like, so the track can curve. Something else, such as a drag
// controller, supplies the position, measured in cells.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace dusk {

template <class Data, class Context>
class ListCell : public Component {
 public:
  virtual void SetContext(std::shared_ptr<Context>) {}
  virtual void UpdateContent(const Data&) {}
  virtual void UpdatePosition(float /*alongTrack*/) {}

  int dataIndex = -1;
};

template <class Data, class Context>
class CellList : public Component {
 public:
  using Cell = ListCell<Data, Context>;

  void SetContext(std::shared_ptr<Context> shared) {
    context = std::move(shared);
    for (const Ref<Cell>& cell : cells_) cell->SetContext(context);
  }

  // Places the cells so that the datum at `position` lies at `cellOffset`.
  void UpdatePosition(float position) { Place(position, false); }
  // Draws the cells again, after the data or the context changed.
  void UpdateContents() { Place(position_, true); }
  float Position() const { return position_; }

  std::vector<Data> cellData;
  std::shared_ptr<Context> context;
  std::function<Ref<Cell>()> makeCell;  // builds one more cell, in its place in the tree
  float cellInterval = 0.2f;            // of the track, from one cell to the next
  float cellOffset = 0.5f;
  bool loop = false;

 private:
  static int Wrap(int index, int count) { return (index % count + count) % count; }

  void Place(float position, bool redraw) {
    constexpr float kSlack = 1e-4f;
    position_ = position;
    const int slots = static_cast<int>(1 / cellInterval + kSlack) + 1;
    while (makeCell && std::ssize(cells_) < slots) {
      cells_.push_back(makeCell());
      cells_.back()->SetContext(context);
    }

    const int count = static_cast<int>(cellData.size());
    const int first = static_cast<int>(std::ceil(position - cellOffset / cellInterval - kSlack));
    const int cellCount = static_cast<int>(cells_.size());
    for (int index = first; index < first + cellCount; ++index) {
      // A datum keeps its cell for as long as it is in view.
      const Ref<Cell> cell = cells_[Wrap(index, cellCount)];
      const int dataIndex = loop && count > 0 ? Wrap(index, count) : index;
      const float alongTrack = cellOffset + (static_cast<float>(index) - position) * cellInterval;
      const bool shown = dataIndex >= 0 && dataIndex < count && alongTrack <= 1 + kSlack;
      const bool changed = cell->dataIndex != dataIndex;
      cell->dataIndex = shown ? dataIndex : -1;
      cell->Self()->SetActive(shown);
      if (!shown) continue;
      if (changed || redraw) cell->UpdateContent(cellData[dataIndex]);
      cell->UpdatePosition(alongTrack);
    }
  }

  std::vector<Ref<Cell>> cells_;
  float position_ = 0;
};

}  // namespace dusk
