// The banner that slides in when a purchase reaches an achievement, and leaves by itself. The caller marks the
// achievement as reached and writes its text into `txt_des`.
#pragma once

#include "screens/form_base.h"

namespace dusk {

class PanelMover;

class FormNotifiAchie : public FormBase {
 public:
  void Open() override;
  void Close() override;

  Ref<Text> txt_des;
  Ref<PanelMover> geAnim;
};

// Marks the place of a gift notice in a scene; it has no behaviour.
class FormNotifiGift : public Component {};

}  // namespace dusk
