// The title screen. Play leads home, or on the very first launch straight into the first battle.
#pragma once

#include "screens/form_base.h"

namespace dusk {

class TweenAnimation;

class FormMenu : public FormBase {
 public:
  void OnEnable() override;
  void Open() override;
  void Close() override;

  void OnClickPlay();
  // Pays the welcome gift, once.
  void SetFirstInstalled();
  void Rate();

  int goldAddFirstInstalled = 500;
  Ref<Object> obj_EffSnow;
  Ref<TweenAnimation> tarokHome, ostrelHome;  // The entrances of the two heroes.
};

}  // namespace dusk
