/*
 * Links the list of levels to its scroll controller, the shop and the hero models. The controller
 * reports positions, which move the cells, and finished glides, which select one; CheckCenter also
 * selects cells as they pass the centre. Both kinds of selection end in CellSelected, which
 * updates the highlight, the shop's details and the model's skin. Cells reach the list through the
 * shared context.
 */
#include "shop/heroes/carousel/s_scroll_view.h"

#include "engine/anim/skeleton.h"
#include "screens/ui_manager.h"
#include "shop/heroes/carousel/lookattest.h"
#include "shop/heroes/carousel/scroll_position_controller.h"
#include "shop/heroes/form_shop_heroes.h"

namespace dusk {
namespace {

constexpr float kPressGlideSeconds = 0.4f;
// A model strikes its transformation pose on the second of every four selections.
constexpr int kSelectionsPerPose = 4;
constexpr float kPoseSeconds = 0.25f;

}  // namespace

void SScrollView::OnAdded() {
  SetContext(std::make_shared<SScrollViewContext>());
  context->OnPressedCell = [this](Ref<SScrollViewCell> cell) { OnPressedCell(cell); };
}

void SScrollView::Awake() {
  scrollPositionController->OnUpdatePosition = [this](float position) { UpdatePosition(position); };
  scrollPositionController->OnItemSelected = [this](int index) { CellSelected(index); };
  GoToIndex(0);
}

void SScrollView::UpdateData(std::vector<CellData> data) {
  cellData = std::move(data);
  // The controller needs the new count to know where the list ends.
  scrollPositionController->SetDataCount(static_cast<int>(cellData.size()));
  UpdateContents();
}

void SScrollView::GoToIndex(int index) { scrollPositionController->ScrollTo(index, kJumpSeconds); }

// ResetScroll calls nobody back, so the cells and the selection are brought to 0 by hand.
void SScrollView::ResetPosition() {
  scrollPositionController->ResetScroll();
  UpdatePosition(0);
  CellSelected(0);
}

// The pressed cell is highlighted at once, but the shop and the model follow only through
// CellSelected as the glide proceeds.
void SScrollView::OnPressedCell(Ref<SScrollViewCell> cell) {
  scrollPositionController->ScrollTo(cell->dataIndex, kPressGlideSeconds);
  context->SelectedIndex = cell->dataIndex;
  UpdateContents();
}

void SScrollView::CellSelected(int cellIndex) {
  FormShopHeroes& shop = *UIManager::instance->formShop;
  context->SelectedIndex = shop.Cellindex = cellIndex;
  UpdateContents();
  // Heroes beyond the playable ones have no entry in models, so for them only the index and the
  // highlight change.
  if (cellIndex < 0 || shop.IndexHero() > kPlayableHeroCount) return;
  // The shop counts levels from 1 here, while the skin takes the index from 0.
  shop.SetInforTransform(cellIndex + 1);
  TryOn(shop.IndexHero(), cellIndex);
}

void SScrollView::TryOn(int hero, int level) {
  lookattest& model = *models.at(hero - 1);
  model.Wear(level);
  // Counted by hero. A glide to the next cell usually counts twice, once as the cell nears the
  // centre and once as the glide ends.
  int& selections = selections_[hero - 1];
  if (selections == 1) {
    model.skeletonAnim->SetAnimation("transform", false);
    model.skeletonAnim->AddAnimation(lookattest::kStance, true, kPoseSeconds);
  }
  selections = (selections + 1) % kSelectionsPerPose;
}

void SnapScrollManager::SetMaxCell(int hero) {
  // Takes effect at the next UpdateData.
  if (hero >= 1 && hero <= std::ssize(maxCells)) maxCell = maxCells[hero - 1];
}

void SnapScrollManager::UpdateData() {
  std::vector<CellData> cells;
  // A maxCell of 21 gives the labels 1 to 21 on the indices 0 to 20; 0 gives an empty list.
  for (int number = 1; number <= maxCell; ++number) cells.push_back({std::to_string(number)});
  scrollView->UpdateData(std::move(cells));
}

void CheckCenter::LateUpdate() {
  const int index = scroll->NearestIndex();
  // idCell_Center starts at 0, which matches no index, so the first pass always selects a cell.
  if (scroll->idCell_Center == index + 1) return;
  scroll->idCell_Center = index + 1;
  scrollView->CellSelected(index);
  for (const auto cell : scrollView->Self()->GetAllInChildren<SScrollViewCell>()) {
    // The parent is what moves, so each cell needs one of its own for this to raise it alone.
    if (cell->dataIndex == index) cell->Self()->Parent()->SetAsLastSibling();
  }
}

}  // namespace dusk
