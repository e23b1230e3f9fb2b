// Carries its object, and everything under it, through the whole run. Copies in scenes loaded later remove themselves.
#pragma once

#include "core/scene/singleton.h"

namespace dusk {

class KS_KeepObjects : public Component {
 public:
  static inline Ref<KS_KeepObjects> instance;

  void Awake() override { KeepFirstInstance(instance, this); }

  int checkLoadFirst = 0;  // 1 once the title has been shown.
};

}  // namespace dusk
