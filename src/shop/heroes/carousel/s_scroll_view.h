// The hero shop's curved list of transformation levels. The cell at its centre is the selected level: the shop shows
// its price, and the hero's model tries it on.
#pragma once

#include "profile/hero.h"
#include "shop/heroes/carousel/s_scroll_view_cell.h"

namespace dusk {

class lookattest;
class ScrollPositionController;

class SScrollView : public CellList<CellData, SScrollViewContext> {
 public:
  static constexpr float kJumpSeconds = 0.1f;

  void OnAdded() override;
  void Awake() override;

  void UpdateData(std::vector<CellData> data);
  void GoToIndex(int index);
  void ResetPosition();
  void CellSelected(int cellIndex);
  void OnPressedCell(Ref<SScrollViewCell> cell);

  Ref<ScrollPositionController> scrollPositionController;
  std::array<Ref<lookattest>, kPlayableHeroCount> models;

 private:
  void TryOn(int hero, int level);

  std::array<int, kPlayableHeroCount> selections_{};
};

// Gives the list as many cells as the hero on show has levels.
class SnapScrollManager : public Component {
 public:
  void OnEnable() override { UpdateData(); }
  // A number that is no hero's keeps the count.
  void SetMaxCell(int hero);
  void UpdateData();

  Ref<SScrollView> scrollView;
  std::array<int, 5> maxCells{21, 21, 6, 6, 6};  // By hero.
  int maxCell = 0;
};

// Selects each cell as it passes the centre of the list, and draws it above its neighbours.
class CheckCenter : public Component {
 public:
  void LateUpdate() override;

  Ref<ScrollPositionController> scroll;
  Ref<SScrollView> scrollView;
};

}  // namespace dusk
