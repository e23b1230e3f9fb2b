// What each wave of the level adds up to. Building the level fills it; the change of wave reads it.
#pragma once

#include "engine/scene/component.h"

namespace dusk {

class HealthEnemyManager : public Component {
 public:
  static inline Ref<HealthEnemyManager> instance;

  struct Sums {
    int& count;
    float& health;
    float& mana;
  };

  void Awake() override { instance = this; }

  Sums OfWave(int wave) {
    if (wave == 1) return {count_BossWave1, HealthWave1, ManaWave1};
    if (wave == 2) return {count_BossWave2, HealthWave2, ManaWave2};
    return {count_BossWave3, HealthWave3, ManaWave3};
  }

  int count_BossWave1 = 0, count_BossWave2 = 0, count_BossWave3 = 0;
  float HealthWave1 = 0, HealthWave2 = 0, HealthWave3 = 0;
  float ManaWave1 = 0, ManaWave2 = 0, ManaWave3 = 0;
  float HealthMax = 0;
};

}  // namespace dusk
