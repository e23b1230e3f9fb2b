// A stop on the story map: it shows its number once the hero has reached it, and a lock until then.
#pragma once

#include <vector>

#include "core/ui/button_base.h"
#include "engine/scene/object.h"

namespace dusk {

class ButtonLevel : public ButtonBase {
 public:
  void Open() override {
    ButtonBase::Open();
    Dress();
  }
  void Close() override {
    ButtonBase::Close();
    Dress();
  }

  std::vector<Ref<Object>> imgCount;  // Shown only while it is open.
  Ref<Object> img_lock;

 private:
  void Dress() {
    img_lock->SetActive(!isOpen);
    for (const Ref<Object> decoration : imgCount) decoration->SetActive(isOpen);
  }
};

}  // namespace dusk
