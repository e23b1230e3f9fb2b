// The home screen's carousel of the money packs that are not bought yet: one card at a time, arrows and dots.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "shop/packs/pack_type.h"

namespace dusk {

class Image;
class Text;
class TweenAnimation;

// One card of the carousel.
class ObjectPack : public Component {
 public:
  virtual void Open();
  virtual void Close() { Self()->SetActive(false); }

  PackType Type = PackType::None;
  int percent = 0;  // What it holds over the same money spent on single packs.
  Ref<Text> txtExtraPercent;
};

class UIPack : public Component {
 public:
  // Collects the packs on offer and shows the first; without any, the carousel closes.
  virtual void Init();
  virtual void Open() { Self()->SetActive(true); }
  virtual void Close() { Self()->SetActive(false); }
  virtual void _PreviousPackClick() { Step(-1); }
  virtual void _NextPackClick() { Step(1); }

  std::vector<Ref<ObjectPack>> lstPack, lstPackOn;
  int idPack = 0;  // A position in `lstPackOn`.
  std::vector<Ref<Image>> lstDot, lstDotOn;
  Sprite sprDotOn, sprDotOff;
  Ref<Object> btnPrevious, btnNext;
  Ref<TweenAnimation> btnPreviousTween, btnNextTween;

 private:
  void Step(int direction);
  void ShowCurrent();
};

}  // namespace dusk
