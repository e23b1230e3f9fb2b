// The bar over an enemy's head.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace dusk {

class EnemyHealth : public Component {
 public:
  void SetHealth(float percent) { SetHealthFillAmount(percent / 100); }
  void SetHealthFillAmount(float value) {
    if (healthBar) healthBar->fillAmount = Clamp01(value);
  }

  Ref<Image> healthBar;
};

}  // namespace dusk
