// A story level as the fight sees it.
#pragma once

#include <vector>

#include "profile/records/enemy.h"

namespace dusk {

struct LevelData {
  static constexpr int kMostWaves = 3;

  int idLevel = 0;
  int soBoss = 0;  // The number of bosses, each of which pays coins.
  int firstMatchBonus = 0;
  int maxWave = 0;
  // Every enemy has its own copy of these four, so the level's stay 0.
  float attackrate = 0, normalrate = 0;
  int indexPos = 0, canMove = 0;
  std::vector<Enemy> lstEnemy;
};

}  // namespace dusk
