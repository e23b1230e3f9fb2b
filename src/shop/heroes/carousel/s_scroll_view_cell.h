// One transformation level in the hero shop's curved list.
#pragma once

#include <array>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/cell_list.h"

namespace dusk {

class Animator;
class Image;
class SScrollViewCell;
class Text;

struct CellData {
  std::string Message;  // The level's number, counted from 1.
};

struct SScrollViewContext {
  std::function<void(Ref<SScrollViewCell>)> OnPressedCell;
  int SelectedIndex = 0;
};

class SScrollViewCell : public ListCell<CellData, SScrollViewContext> {
 public:
  // The animator's state whose moments are the places along the curve.
  static constexpr char kScrollState[] = "scroll";

  void SetContext(std::shared_ptr<SScrollViewContext> shared) override { context = std::move(shared); }
  void UpdateContent(const CellData& data) override;
  void UpdatePosition(float alongTrack) override;
  void OnPressedCell() { context->OnPressedCell(this); }

  Ref<Animator> animator;
  Ref<Text> message;
  Ref<Image> image, img_Hero, img_Lock;
  std::array<Sprite, 2> lstSpr;                 // The background when selected, and when not.
  std::vector<std::vector<Sprite>> lstSprHero;  // A picture for each hero and level.
  std::shared_ptr<SScrollViewContext> context;
};

}  // namespace dusk
