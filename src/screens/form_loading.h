// Covers the change to the battle scene, with a progress bar and a tip that changes now and then.
#pragma once

#include <string>

#include "screens/form_base.h"

namespace dusk {

class Image;

class FormLoading : public FormBase {
 public:
  void Open() override;
  static std::string GetTip();

  Ref<Text> txtpercent, txt_Tips;
  Ref<Image> loadingbar;
};

}  // namespace dusk
