// The leaderboard: it takes the place of home, and returns there.
#pragma once

#include "screens/form_base.h"

namespace dusk {

class GeAnimBottom;

class FormLeaderBoard : public FormBase {
 public:
  void Open() override;
  // Does nothing until the screen is fully shown.
  void Close() override;
  void CloseForm() { Close(); }

  Ref<GeAnimBottom> animBottom;
};

}  // namespace dusk
