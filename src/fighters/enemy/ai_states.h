// An enemy's two clocks: one sends it to another slot of the field, the other makes it attack.
#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace dusk {

class EnemyView;

class AIStates : public Component {
 public:
  void Awake() override;

  // Each is one frame's step of its clock.
  void InitMove();
  void InitAttack();
  // Any slot but `except`; a field of one slot leaves no choice.
  static int random_except_list(const std::vector<Vec3>& slots, int except);

  Ref<EnemyView> _enemyView;
  float _nrmTimer = 0, _atTimer = 0;
};

}  // namespace dusk
