// Asks for one to five stars. A good rating opens the game's store page, and the prompt never comes again.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "screens/form_base.h"

namespace dusk {

class Button;
class Image;
class TweenAnimation;

class FormRate : public FormBase {
 public:
  static constexpr int kStarCount = 5;
  static bool HasRated();

  void Open() override;
  virtual void _StarClick(int stars);
  virtual void _RateUsClick();
  virtual void _OKClick();

  int numberStarRate = 4;
  Ref<TweenAnimation> popup;
  Sprite sprStarOn, sprStarOff;
  std::vector<Ref<Image>> lstStar;
  Ref<Button> btnRate;
  Ref<TweenAnimation> popupThankYou;
  Ref<Button> btnClose;
  int star = 0;
  std::string storePage;  // Empty when none is configured.
};

}  // namespace dusk
