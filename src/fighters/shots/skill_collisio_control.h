// Settles the clash of a hero's shot with an enemy's: the weaker one ends, and equal ones cancel.
#pragma once

#include "engine/scene/component.h"

namespace dusk {

class SkillCollisioControl : public Component {
 public:
  void OnContact(const Contact& contact) override;
  // Takes the shot out of play when it has struck an enemy or lost a clash.
  void Spend();

  bool isPooling = false;
};

}  // namespace dusk
