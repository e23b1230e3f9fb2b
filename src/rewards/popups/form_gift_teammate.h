// The popup that presents a teammate won from a capsule.
#pragma once

#include <vector>

#include "screens/popup_base.h"

namespace dusk {

class FormGiftTeammate : public PopupBase {
 public:
  virtual void Init(int teammate);
  void Open() override;
  // During the capsule lesson, the lesson goes on.
  void Close() override;
  void ShowTeammate();

  std::vector<Ref<Object>> lstTeamate;
  Ref<Button> btn_Ok;
  int id = 0;

 private:
  Routine ShowButtonLater();
};

}  // namespace dusk
