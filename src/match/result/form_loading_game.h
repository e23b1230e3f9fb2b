// Covers the way from a match to the menu, on both sides of the change of scene.
#pragma once

#include "screens/form_base.h"

namespace dusk {

class FormLoadingGame : public FormBase {
 public:
  void Open() override;

  bool isLoadingScene = false;  // Opening loads the menu; otherwise it is only a cover.

 private:
  Routine LoadMenu();
};

}  // namespace dusk
