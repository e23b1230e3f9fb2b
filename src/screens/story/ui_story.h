// The home screen's row of story cards, one for each hero.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "profile/hero.h"

namespace dusk {

class Image;
class Text;

// Each of its parts may be missing.
class UIStory : public Component {
 public:
  virtual void Init(bool active, bool selected);
  virtual void SetActiveLock();
  void SetBG();
  void SetSelected();
  void SetTextName();
  void SetIcon() {}
  virtual void _Click() {}

  Ref<Image> BG;
  Sprite sprBGSelected, sprBGActive, sprBGNotActive;
  Ref<Object> objLock, objSelected;
  Ref<Text> txtName;
  Hero hero = Hero::None;
  bool isActive = false;
  bool isSelected = false;
};

class UIMiddleStory : public Component {
 public:
  virtual void Init();
  void SetStory();

  std::vector<Ref<UIStory>> lstUIStory;  // Tarok's first.
  int idHero = 0;
};

}  // namespace dusk
