// The lifetime counters that the VIP missions read. Both scenes have one; each counter is stored as it is set.
#pragma once

#include "core/settings/stored.h"
#include "engine/scene/component.h"

namespace dusk {

class MissionVIP : public Component {
 public:
  static inline Ref<MissionVIP> instance;
  static constexpr int kMostVideosCounted = 10;

  void Awake() override { instance = this; }
  void Start() override;

  // Raises `TimeWatchVideo`, up to its limit.
  void CountVideo();
  // The profile's VIP level.
  int VipCurrent() const;

  Stored<int> TimeWatchVideo{"timewatchvideo", 0, IntRange{0}};
  Stored<int> CoinEarn{"coinearn", 0, IntRange{0}};
  Stored<int> MatchWin{"matchwin", 0, IntRange{0}};
  Stored<int> OpenASCTarok{"_openASCTarok", 1, IntRange{0}};  // Tarok's transformation level, counted from 0.
  Stored<int> SpentDollar{"spentdollar", 0, IntRange{0}};
};

}  // namespace dusk
