// Advertises the game that the remote settings promote, and pays coins for following its link.
#pragma once

#include "screens/form_base.h"

namespace dusk {

class Image;

class FormDownload : public FormBase {
 public:
  void Open() override;
  void OnclickDownload();

  Ref<Text> txt_nameGame;
  Ref<Image> img_Push;
};

}  // namespace dusk
