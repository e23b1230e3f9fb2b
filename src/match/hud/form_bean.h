// A screen that pauses the fight for as long as it is open. The video that refills ki closes it.
#pragma once

#include "match/game_view.h"
#include "screens/form_base.h"

namespace dusk {

class FormBean : public FormBase {
 public:
  void Open() override {
    FormBase::Open();
    GameView::instance->isChangeMap = true;
  }

  void Close() override {
    FormBase::Close();
    GameView::instance->isChangeMap = false;
  }

  void WatchVideo() {}
};

}  // namespace dusk
